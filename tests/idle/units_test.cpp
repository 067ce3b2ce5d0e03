/*
 * Checks the rank life of a placed unit: its first appearance, upgrades, saved ranks, and units
 * that stay hidden until another one reaches a rank. Each test boots a level through `UnitTest`,
 * drives the `UnitSpawnerData` and reads the result from the spawner, the saved progress and the
 * probes inside the unit. Tests of saved state boot once to learn the unit's id, write under it,
 * request a save and then restart.
 */
#include "idle/units/animation_based_unit.h"
#include "idle/units/trigger_unit_extension.h"
#include "unit_test.h"

namespace Korvel::IdleGame::Testing {
namespace {

using ::testing::ElementsAre;

class Units : public UnitTest {};

TEST_F(Units, AFirstVisitShowsRankZeroAndSavesNothing) {
    BootLevel({Unit("unit")});
    UnitSpawnerData& spawner = Spawner();
    EXPECT_TRUE(spawner.IsVisible());
    EXPECT_EQ(spawner.Rank(), 0);
    EXPECT_EQ(spawner.UniqueId(), fmt::format("unit_{}-{}", Flow().LastOpenedId().Value(), 0));
    // The fallback -7 comes back, so nothing is stored under the id; a stored rank 0 would return
    // 0.
    EXPECT_EQ(Progress().GetInt(spawner.UniqueId(), -7), -7);
    // The cost is that of the next rank: 20 for rank 1, not the 10 listed for rank 0.
    EXPECT_EQ(spawner.GetUpgradeCost().GetCount(0), 20);
    EXPECT_THAT(RankEvents(), ElementsAre("start"));
    EXPECT_EQ(dynamic_cast<AnimationBasedUnit&>(TheUnit()).Context(), Ref<HyperCasualSetup::AGameContext>(Game()));
}

TEST_F(Units, UpgradesFollowTheStyleAfterTheLastRank) {
    struct Case {
        const char* res;
        std::vector<int> ranks;  ///< After each of three upgrades.
        bool upgradableAtEnd;
        int effects;  ///< One on showing up, and one for each rank applied since.
    };
    // Three upgrades from rank 0: "Stop" ignores the third, giving 1 + 2 effects. "Loop" goes back
    // to rank 0 and "ApplyLastLevel" applies rank 2 again, so both give 1 + 3.
    const std::vector<Case> cases{
        {"test/unit", {1, 2, 2}, false, 3}, {"test/loop", {1, 2, 0}, true, 4}, {"test/last", {1, 2, 2}, true, 4}};
    std::vector<std::string> units;
    // Adding 5 to the pointer skips "test/", leaving "unit", "loop" or "last" as the component's
    // name.
    for (const Case& each : cases) units.push_back(Unit(each.res + 5, each.res));
    BootLevel(units);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        UnitSpawnerData& spawner = Spawner(i);
        std::vector<int> ranks;
        for (int upgrade = 0; upgrade < 3; ++upgrade) {
            spawner.Upgrade();
            ranks.push_back(spawner.Rank());
        }
        EXPECT_EQ(ranks, cases[i].ranks) << cases[i].res;
        EXPECT_EQ(spawner.CanBeUpgraded(), cases[i].upgradableAtEnd) << cases[i].res;
        EXPECT_EQ(Progress().GetInt(spawner.UniqueId()), cases[i].ranks.back()) << cases[i].res;
        EXPECT_EQ(Effects(i), cases[i].effects) << cases[i].res;
    }
    // Only the looping unit leaves rank 2 again, so its probe is the one to see "off".
    EXPECT_THAT(RankEvents(1), ElementsAre("start", "on 2", "off"));
}

TEST_F(Units, ASavedRankIsReachedStepByStepAndSignalsWhatWasAskedFor) {
    const std::vector<std::string> level{
        Unit("watcher", "test/unit", R"(, "connections": "0 -> gate.258")"),
        Unit("gate", "test/unit", R"(, "ranks": [{}, {}, {"hasOutput": true}], "connections": "258 -> probe.0")"),
        R"("probe": {"type": "Probe"})"};
    BootLevel(level);
    EXPECT_FALSE(Spawner(0).IsVisible());
    Progress().SetInt(Spawner(1).UniqueId(), 2);
    // The restart reads the same save, so the rank must be saved before the old world goes.
    Game().RequestSave();
    RestartGame();

    BootLevel(level);
    EXPECT_EQ(Spawner(1).Rank(), 2);
    // Passing through rank 1 on the way to 2 sends nothing extra: the probe hears a single input.
    EXPECT_EQ(Placed<Korvel::Testing::Probe>().Inputs(), std::vector<int>{0});
    EXPECT_TRUE(Spawner(0).IsVisible());
    EXPECT_EQ(Effects(1), 1);  // the saved rank is applied once, not once for each step
}

TEST_F(Units, AUnitWaitsForTheRankOfAnotherAndShowsUpWithItsAnimation) {
    BootLevel({Unit("unit"), Unit("watcher", "test/unit", R"(, "connections": "0 -> unit.258")")});
    UnitSpawnerData& gate = Spawner(0);
    UnitSpawnerData& watcher = Spawner(1);
    EXPECT_FALSE(watcher.IsVisible());
    EXPECT_EQ(watcher.Rank(), -1);
    // The hidden unit already has an instance, so its plays can be read now and compared once it
    // shows up.
    const int effectsBefore = Effects(1);

    gate.Upgrade();
    EXPECT_FALSE(watcher.IsVisible());
    gate.Upgrade();
    EXPECT_TRUE(watcher.IsVisible());
    EXPECT_EQ(watcher.Rank(), 0);
    EXPECT_EQ(Effects(1), effectsBefore + 1);
}

TEST_F(Units, RanksOutOfRangeAreClampedAndInputsBeyondTheRanksAnswerNothing) {
    BootLevel({Unit("unit", "test/unit", R"(, "defaultRank": 9)")});
    EXPECT_EQ(Spawner().Rank(), 2);
    EXPECT_THAT(RankEvents(), ElementsAre("start", "on 2"));
    // The ranks are 0 to 2, so an offset of 3 is the first input past the end.
    EXPECT_TRUE(Send(Spawner(), UnitSpawnerData::c_rankInputOffset + 3).IsNone());
    EXPECT_EQ(Send(Spawner(), 0).As<std::string>(), "example output");
    EXPECT_TRUE(Send(Spawner(), 5).IsNone());

    // The saved rank takes precedence over `defaultRank`: -40 is clamped to 0, whereas the default
    // of 9 would again give 2.
    Progress().SetInt(Spawner().UniqueId(), -40);
    Game().RequestSave();
    RestartGame();
    BootLevel({Unit("unit", "test/unit", R"(, "defaultRank": 9)")});
    EXPECT_EQ(Spawner().Rank(), 0);
}

}  // namespace
}  // namespace Korvel::IdleGame::Testing
