/*
 * Opens the level-start menu for the player, straight away or through the fixed routine manager,
 * and turns the menu's callback into output 0. If the delayed action ends without completing, it
 * doesn't open the menu.
 */
#include "devtools/harness/start_menu_test_component.h"

#include "frame/screens/level_start_menu.h"
#include "level/player/level_player.h"

namespace Korvel::Test {

void StartMenuTestComponentData::Describe(Fields<StartMenuTestComponentData>& fields) {
    fields.Base<Core::WiredComponent>().Add("subscribeDelay", &StartMenuTestComponentData::subscribeDelay);
}

void StartMenuTestComponentData::Start(const InitArgs& args) {
    // Stored before anything else, because Subscribe reads `_player`, possibly within this very
    // call.
    _player = args.player;
    _components = args.components;
    if (subscribeDelay == 0) return Subscribe();
    _player->FixedRoutineManager().DoAction(Bind(this,
                                                 [this](bool completed) {
                                                     if (completed) Subscribe();
                                                 }),
                                            subscribeDelay);
}

void StartMenuTestComponentData::Subscribe() {
    HyperCasualSetup::UI::LevelStartMenu::OpenMenu(*_player, 0, Bind(this, [this] { Fire(0); }));
}

}  // namespace Korvel::Test
