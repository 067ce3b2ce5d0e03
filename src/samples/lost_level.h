#pragma once

#include "frame/menus/base_menu.h"
#include "level/model/component_definition.h"

namespace Korvel::Samples {

/// The screen of a lost level. The flow plays a lost level again as soon as it ends, so the level shows this screen
/// first and ends only when the player asks to play it again; the other way out leaves it for the main menu.
class LostLevelMenu final : public UI::BaseMenu {
public:
    static void Describe(Fields<LostLevelMenu>& fields);

    Ref<UI::Button> againButton;
    Ref<UI::Button> menuButton;

protected:
    void OnCreate() override;

private:
    void PlayAgain();
    void GoToMenu();
};

/// Loses the level on any input: shows the flow's extra menu `extraMenuIndex` when that is a `LostLevelMenu`, and
/// otherwise ends the level as lost at once. Only the first signal counts.
class LoseLevelData final : public Core::WiredComponent {
public:
    static void Describe(Fields<LoseLevelData>& fields);

    void Start(const InitArgs& /*args*/) override { _shown = false; }
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    int extraMenuIndex = 0;

private:
    bool _shown = false;
};
using LoseLevelComponent = Core::ComponentDefinitionOf<LoseLevelData>;

}  // namespace Korvel::Samples
