/*
 * The buttons add 100 or 1,000,000 to the total score and ask for a save. The context is taken
 * once, at Init, while the player is looked up at each opening of the menu, since the running
 * level can change in between.
 */
#include "devtools/debug_menu/debug_menu_economy.h"

#include "engine/ui/widgets/button.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::DebugMenu {

void DebugMenuEconomy::Describe(Fields<DebugMenuEconomy>& fields) {
    fields.Add("buttonAddTotalScore100", &DebugMenuEconomy::buttonAddTotalScore100)
        .Add("buttonAddTotalScoreMillion", &DebugMenuEconomy::buttonAddTotalScoreMillion);
}

void DebugMenuEconomy::Init(DebugMenu& debugMenu) {
    _context = debugMenu.Context();
    debugMenu.OnMenuOpened += Bind(this, &DebugMenuEconomy::OnMenuOpened);
}

void DebugMenuEconomy::OnMenuOpened() {
    const Ref<HyperCasualSetup::FlowController> flow = _context ? _context->GetMenuManager() : nullptr;
    // With no flow controller or no running level this is null, and AddTotalScore then skips the
    // nudge.
    _player = flow ? flow->CurrentPlayer() : nullptr;
    // This runs at every opening: without clearing, the third one would leave three handlers, and
    // one press would grant 300.
    buttonAddTotalScore100->onClick.Clear();
    buttonAddTotalScore100->onClick += Bind(this, &DebugMenuEconomy::AddTotalScore100);
    buttonAddTotalScoreMillion->onClick.Clear();
    buttonAddTotalScoreMillion->onClick += Bind(this, &DebugMenuEconomy::AddTotalScoreMillion);
}

void DebugMenuEconomy::AddTotalScore(float amount) {
    _context->GameProgressValue().ChangeTotalScore(*_context, amount);
    _context->RequestSave();
    if (_player) {
        // The two calls cancel out: a score of 50 goes to 49 and back to 50.
        _player->SetScore(_player->Score() - 1);
        _player->SetScore(_player->Score() + 1);
    }
}

}  // namespace Korvel::DebugMenu
