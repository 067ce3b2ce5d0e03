#pragma once

#include "level/model/component_definition.h"

namespace Korvel::HyperCasualSetup::Components {

/// Lets signals change and read the level's score.
class LevelScoreComponentData final : public Core::BaseComponent {
public:
    /// Any other input adds 1.
    enum Input { Add = 1, Set = 2, Get = 3 };

    static void Describe(Fields<LevelScoreComponentData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    float potentialScoreCount = 1;  ///< The most that it can give.
};
using LevelScoreComponent = Core::ComponentDefinitionOf<LevelScoreComponentData>;

}  // namespace Korvel::HyperCasualSetup::Components
