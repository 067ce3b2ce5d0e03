/*
 * Ends the current level as lost, either straight from `Prepare` or on the first tap after it.
 */
#include "frame/screens/level_fail_menu.h"

#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::UI {

void LevelFailMenu::Describe(Fields<LevelFailMenu>& fields) {
    fields.Base<BaseMenu>().Add("endAutomatically", &LevelFailMenu::endAutomatically);
}

void LevelFailMenu::Prepare() {
    BaseMenu::Prepare();
    // Set before `Restart`, so that with `endAutomatically` a later tap can't finish the level
    // again.
    _clickConsumed = endAutomatically;
    if (endAutomatically) Restart();
}

void LevelFailMenu::OnPointerClick(PointerEvent& /*event*/) {
    if (!std::exchange(_clickConsumed, true)) Restart();
}

void LevelFailMenu::Restart() {
    constexpr float MenuDelay = 0.1f;
    FlowController::Of(*this).CurrentPlayer()->FinishGame(false, MenuDelay);
}

}  // namespace Korvel::HyperCasualSetup::UI
