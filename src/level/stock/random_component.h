#pragma once

#include "level/model/component_definition.h"

namespace Korvel {

/// Draws a number in a range, to answer with or to send on.
class RandomComponentData final : public Core::WiredComponent {
public:
    enum Input { GetNumber = 0, FireNumber = 1 };
    enum Output { Number = 0 };

    static void Describe(Fields<RandomComponentData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    float minValue = 0;
    float maxValue = 1;           ///< Included.
    bool triggerAtStart = false;  ///< Fires at the first physics step, when every component has started.
    int seed = 0;                 ///< Unless it is 0, every draw gives the same number, in every play.

private:
    float Draw() const;
};
using RandomComponent = Core::ComponentDefinitionOf<RandomComponentData>;

}  // namespace Korvel
