/*
 * Loads game settings, data tables and a sample script from JSON text and checks the values that
 * come out. Each test registers its own assets first, since the lookups go by asset path. Null
 * entries and failed lookups are covered along with the good ones.
 */
#include "level/holders/data.h"
#include "level/holders/setting_data_holder.h"
#include "level/holders/some_script.h"
#include "level/setup/game_setup.h"
#include "support/level_test.h"

namespace Korvel {
namespace {

using Settings = Testing::LevelTest;

TEST_F(Settings, TeamRelationsAreSymmetric) {
    const Ref<GameSetup> setup = LoadText<GameSetup>(R"({"type": "GameSetup", "camera": {"default2D": {"zOffset": 9}},
        "teamSetup": {"teams": ["red", "blue"], "friendlyFire": false, "allies": [[31, 3]]}})");
    GameSetup::TeamSetup& teams = setup->Teams();
    setup->EnsureSetup(true);

    EXPECT_EQ(teams[1].name, "blue");
    // Friendly fire is off, so a team is no enemy of itself, and the pair [31, 3] counts in both
    // directions. Teams beyond the two named ones have relations too, up to index 31.
    EXPECT_FALSE(teams.IsEnemy(3, 3) || teams.IsEnemy(3, 31) || teams.IsEnemy(31, 3));
    EXPECT_TRUE(teams.IsEnemy(3, 4));
    teams.SetRelation(3, 31, true);
    EXPECT_TRUE(teams.IsEnemy(31, 3));
    EXPECT_THROW(teams.IsEnemy(0, 32), std::out_of_range);
    // Without a setup of its own, a game has friendly fire on.
    EXPECT_TRUE(GameSetup::DefaultSetup().Teams().IsEnemy(5, 5));
    EXPECT_EQ(setup->camera.default2D->Clone()->zOffset, 9);
}

TEST_F(Settings, ADataRefNamesOneValue) {
    Assets().AddText("Speeds", R"({"type": "DataFloat", "map": [{"value": 1}, null, {"value": 2.5}]})");
    const Ref<AData> speeds = Assets().Load<AData>("Speeds");

    EXPECT_THAT(speeds->Keys(), testing::ElementsAre(0, 2));
    EXPECT_EQ(DataRef(speeds, 2).GetValue<float>(), 2.5f);
    EXPECT_EQ(DataRef(speeds, 2).ToString(), "Speeds : 2");
    // A null entry keeps its index, so 2.5 stays at 2, but a reference to it reads as no data.
    EXPECT_EQ(DataRef(speeds, 1).ToString(), "NULL DATA!!");
    EXPECT_FALSE(DataRef().IsValid());
}

TEST_F(Settings, TheSampleScriptLogsItsNumberWhenItStarts) {
    Assets().AddText("Counts", R"({"type": "DataInt", "map": [{"value": 41}, {"value": 42}]})");
    Spawn(R"({"SomeScript": {"someData": {"_data": "Counts", "_index": 1}}})");
    EXPECT_THAT(Messages(), testing::Not(testing::Contains("42")));
    // Spawning alone logs nothing; the script starts with the first step.
    Step();
    EXPECT_THAT(Messages(), testing::Contains("42"));
}

TEST_F(Settings, ASettingIsFoundByPathAndReadAsAnyType) {
    Assets().AddText("Resources/KorvelSettings/grid/cells",
                     R"({"type": "SettingDataHolder", "data": [{"x": 1, "y": -2}, null]})");
    std::vector<Vector2Int> cells;
    EXPECT_TRUE(SettingsManagerRuntime::TryGetRuntimeValue("grid", "cells", cells));
    EXPECT_THAT(cells, testing::ElementsAre(Vector2Int{1, -2}, Vector2Int{}));
    EXPECT_FALSE(SettingsManagerRuntime::TryGetRuntimeValue("grid", "other", cells));
    // A failed lookup also clears the output, so the cells read before don't linger.
    EXPECT_TRUE(cells.empty());
}

}  // namespace
}  // namespace Korvel
