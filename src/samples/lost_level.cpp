/*
 * Puts a screen between losing a level and the flow's replay of it. An input to `LoseLevelData`
 * pushes the menu while the level is still unfinished; the menu's buttons then either finish the
 * level as lost or leave for the main menu.
 */
#include "samples/lost_level.h"

#include "engine/ui/widgets/button.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/levels/base_level_player.h"

namespace Korvel::Samples {

void LostLevelMenu::Describe(Fields<LostLevelMenu>& fields) {
    fields.Base<UI::BaseMenu>()
        .Add("againButton", &LostLevelMenu::againButton)
        .Add("menuButton", &LostLevelMenu::menuButton);
}

void LostLevelMenu::OnCreate() {
    BaseMenu::OnCreate();
    Listen(againButton, Bind(this, &LostLevelMenu::PlayAgain));
    Listen(menuButton, Bind(this, &LostLevelMenu::GoToMenu));
}

void LostLevelMenu::PlayAgain() {
    HyperCasualSetup::FlowController& flow = HyperCasualSetup::FlowController::Of(*this);
    // Ignores a press while the menu isn't on top and ready, so the level isn't finished from a
    // menu in transition.
    if (!flow.IsTopAndReady(this)) return;
    if (const Ref<HyperCasualSetup::BaseLevelPlayer> level = flow.CurrentPlayer()) level->FinishGame(false, 0);
}

void LostLevelMenu::GoToMenu() {
    HyperCasualSetup::FlowController::Of(*this).GameToMenu(this);
}

void LoseLevelData::Describe(Fields<LoseLevelData>& fields) {
    fields.Base<Core::WiredComponent>().Add("extraMenuIndex", &LoseLevelData::extraMenuIndex);
}

Value LoseLevelData::HandleInput(ILogicComponent* /*sender*/, int /*index*/, const Value& /*input*/) {
    HyperCasualSetup::BaseLevelPlayer& level = HyperCasualSetup::BaseLevelPlayer::Of(*this);
    const Ref<HyperCasualSetup::FlowController> flow = level.Context() ? level.Context()->GetMenuManager() : nullptr;
    // The exchange comes last, so a signal that is dropped for want of a flow, or because the
    // level is over, doesn't use up the single showing.
    if (!flow || level.IsFinished() || std::exchange(_shown, true)) return {};
    const bool inRange = extraMenuIndex >= 0 && extraMenuIndex < std::ssize(flow->extraMenus);
    const Ref<LostLevelMenu> menu =
        inRange ? flow->extraMenus[extraMenuIndex].InstanceSafe().As<LostLevelMenu>() : nullptr;
    if (!menu) {
        // A game without the screen plays the level again, as it does for any lost level.
        constexpr float MenuDelay = 0.5f;
        level.FinishGame(false, MenuDelay);
        return {};
    }
    flow->NotifyWhenAvailable(Bind(&level, [flow, menu, level = Ref(level)] {
        // The push may happen later than the signal; if another level is being played by then, the
        // screen would cover the wrong one.
        if (flow->CurrentPlayer() != level) return;
        flow->EnsureRegistration(menu);
        flow->PushMenu(menu);
    }));
    return {};
}

}  // namespace Korvel::Samples
