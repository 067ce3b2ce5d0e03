#pragma once

#include "level/model/component_definition.h"

namespace Korvel::HyperCasualSetup::Components {

/// Lets signals change the level's grade, such as its stars.
class LevelAchievementComponentData final : public Core::BaseComponent {
public:
    /// Both drop the number's fraction. Any other input adds 1.
    enum Input { Add = 1, Set = 2 };

    static void Describe(Fields<LevelAchievementComponentData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    int maxPotentialValue = 1;  ///< The most that it can give.
};
using LevelAchievementComponent = Core::ComponentDefinitionOf<LevelAchievementComponentData>;

}  // namespace Korvel::HyperCasualSetup::Components
