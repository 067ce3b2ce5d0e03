/*
 * Enters the frame's context, flow controller, levels and screens in a TypeRegistry, each under a
 * text name. The names are written out by hand, so renaming a class leaves its registered name as
 * it was.
 */
#include "frame/flow/register_types.h"

#include "frame/context/game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/levels/base_level.h"
#include "frame/levels/level_data.h"
#include "frame/levels/level_set.h"
#include "frame/market/base_market_menu.h"
#include "frame/market/deck_menu.h"
#include "frame/screens/game_hud.h"
#include "frame/screens/game_over_menu.h"
#include "frame/screens/generic_menu.h"
#include "frame/screens/level_fail_menu.h"
#include "frame/screens/level_start_menu.h"
#include "frame/screens/main_menu.h"
#include "frame/screens/pause_menu.h"
#include "frame/selection/level_select_menu.h"

namespace Korvel::HyperCasualSetup {

void RegisterFlowTypes(TypeRegistry& types) {
    // FlowController is an alias of UI::MenuManager, and the registered name follows the class,
    // not the alias.
    types.Add<GameContext>("GameContext").Add<FlowController>("MenuManager");
    types.Add<BaseLevel>("BaseLevel")
        .Add<BaseLevelPlayer>("BaseLevelPlayer")
        .Add<LevelSet>("LevelSet")
        .Add<LevelData>("LevelData");
    // A template is entered one instantiation at a time: here DeckMenu for RectTransform alone,
    // under a name that leaves out the argument.
    types.Add<UI::MainMenu>("MainMenu")
        .Add<UI::GameHud>("GameHud")
        .Add<UI::PauseMenu>("PauseMenu")
        .Add<UI::GameOverMenu>("GameOverMenu")
        .Add<UI::LevelStartMenu>("LevelStartMenu")
        .Add<UI::LevelFailMenu>("LevelFailMenu")
        .Add<UI::GenericMenu>("GenericMenu")
        .Add<UI::LevelSelectMenu>("LevelSelectMenu")
        .Add<UI::WorldSelectPanel>("WorldSelectPanel")
        .Add<UI::LevelElement>("LevelElement")
        .Add<UI::BasicMarketMenu>("BasicMarketMenu")
        .Add<UI::DeckMenu<Korvel::UI::RectTransform>>("DeckMenu");
}

}  // namespace Korvel::HyperCasualSetup
