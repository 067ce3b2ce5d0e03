/*
 * Enters the level's types in the registry, each under a fixed string, after the foundation's own
 * registration has run on the same registry. `Add` calls are chained, so a new type needs one more
 * link in a chain.
 */
#include "level/register_types.h"

#include "foundation/register_types.h"
#include "level/catalogue/base_level_set.h"
#include "level/context/initial_loading_panel.h"
#include "level/holders/data.h"
#include "level/holders/setting_data_holder.h"
#include "level/holders/some_script.h"
#include "level/model/component_extension.h"
#include "level/model/level.h"
#include "level/player/level_player.h"
#include "level/setup/game_setup.h"
#include "level/stock/piece_component.h"
#include "level/stock/point_component.h"
#include "level/stock/random_component.h"

namespace Korvel {

void RegisterLevelTypes(TypeRegistry& types) {
    RegisterFoundationTypes(types);

    // Names are spelled out without their namespace, so `Core::Piece` goes in as "Piece". Renaming
    // a C++ class therefore leaves its registered name alone, and two classes alike but for their
    // namespace would ask for the same name.
    types.Add<Core::Piece>("Piece")
        .Add<Core::Level>("Level")
        .Add<Core::BaseLevelSet>("BaseLevelSet")
        .Add<GameSetup>("GameSetup")
        .Add<DataFloat>("DataFloat")
        .Add<DataInt>("DataInt")
        .Add<DataString>("DataString")
        .Add<SettingDataHolder>("SettingDataHolder");

    types.Add<Core::LevelPlayer>("LevelPlayer")
        .Add<Core::InitialLoadingPanel>("InitialLoadingPanel")
        .Add<SomeScript>("SomeScript")
        .Add<Core::Components::ComponentExtensionGroup>("ComponentExtensionGroup");

    types.Add<Core::PieceComponent>("PieceComponent")
        .Add<PointComponent>("PointComponent")
        .Add<RandomComponent>("RandomComponent");
}

}  // namespace Korvel
