#pragma once

#include "engine/animator/state_id.h"
#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// Plays a state of an animator that stands in another component's object, such as a part of the template that a
/// spawner placed: output 0 answers with the object, and `path` leads from it to the animator.
class AnimatorStateComponentData final : public WiredComponent {
public:
    enum Input { Play = 0 };
    enum Output { AskForTarget = 0 };

    static void Describe(Fields<AnimatorStateComponentData>& fields);

    void Start(const InitArgs& /*args*/) override {}
    /// Answers nothing.
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    std::string path;  ///< Below the object that output 0 answers with; empty for that object itself.
    StateId state;
};

using AnimatorStateComponent = ComponentDefinitionOf<AnimatorStateComponentData>;

}  // namespace Korvel::Core::Components
