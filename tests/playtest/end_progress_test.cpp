#include "playtest/end_progress.h"

#include "frame/levels/base_level_player.h"
#include "game/end_sequence/runner_end_sequence_collectable.h"
#include "game/end_sequence/runner_end_sequence_component.h"
#include "game/shooter_level_test.h"

namespace Korvel::Playtest {
namespace {

/// Small levels of each kind of end, played by a runner who runs straight on while the play-test watches.
class EndProgressTest : public Testing::ShooterLevelTest {
protected:
    EndProgressTest() {
        Assets().AddText("end/wall", R"({"BoxCollider": {"isTrigger": true, "size": [6, 2, 0.5], "center": [0, 1, 0]},
                                         "RunnerEndSequenceCollectable": {"collider": "."}})");
        Assets().AddText("end/rows", R"({"type": "EndSequenceData", "sequencePrefab": "end/wall", "lines": [
            {"count": 1, "amount": 1, "forwardDistance": 5}, {"count": 1, "amount": 1, "forwardDistance": 5},
            {"count": 1, "amount": 1, "forwardDistance": 5}, {"count": 1, "amount": 1, "forwardDistance": 5}]})");
        Assets().AddText("end/car", R"({"BoxCollider": {"isTrigger": true, "size": [8, 2, 1], "center": [0, 1, 0]},
            "TriggerCallbacks": {}, "RunnerEndSequenceWinSequence": {"carTriggerCallback": "."}})");
        Assets().AddText("end/end", "{}");

        Assets().AddText("end/countdown", R"({"LevelEndMenu": {"_countdownMin": 1}})");
        Assets().AddText("end/level", R"({"LevelEnd": {"_levelEndMenuRef": "end/countdown"}})");
        Assets().AddText("end/chest", R"({"Money": {"money": 50, "isTreasure": true, "speed": 5},
            "RigidBody": {"isKinematic": true}, "BoxCollider": {"isTrigger": true, "size": [2, 2, 1],
                                                                "center": [0, 1, 0]}})");
    }

    /// Four rows of walls from z 15 on, each standing until knocked down, and the win car behind them.
    void PlayWalls() {
        PlayShooter(R"("end": {"type": "RunnerEndSequenceComponent", "endRes": "end/end", "sequenceData": "end/rows",
                               "position": [0, 0, 10], "roadElementData": ["road", 0, 0], "connections": "0 -> car.0"},
                       "car": {"type": "PrefabSpawnerComponent", "res": "end/car", "position": [0, 0, 40]})",
                    5);
    }

    /// The default end at z 15, and a chest at `chestZ` that drifts in at 5 units a second once the runner is there,
    /// for a countdown of 1 second, until it enters the zone at z 17.
    void PlayTreasure(float chestZ) {
        PlayShooter(fmt::format(R"("end": {{"type": "LevelEndComponent", "res": "end/level", "position": [0, 0, 15]}},
            "line": {{"type": "Collider3DComponent", "shape": {{"shape": "Box", "points": [[0, 1, 0], [8, 2, 1]]}},
                      "position": [0, 0, 15], "connections": "0 -> end.0"}},
            "zone": {{"type": "Collider3DComponent", "shape": {{"shape": "Box", "points": [[0, 1, 0], [8, 2, 1]]}},
                      "mode": "AcceptTrigger", "position": [0, 0, 17], "connections": "0 -> chest.5"}},
            "chest": {{"type": "MoneyComponent", "res": "end/chest", "isLevelEnd": true,
                       "position": [0, 0, {}]}})",
                                chestZ),
                    5);
    }

    /// Runs the runner straight on until the level is won, watched from its start as the play-test watches it, and
    /// takes the level away.
    float PlayToTheEnd() {
        auto& level = *player.Cast<HyperCasualSetup::BaseLevelPlayer>();
        Runner().input.MoveInput = {0, 1};
        EXPECT_TRUE(RunUntil(
            [&] {
                progress.Watch(level);
                return level.IsFinished();
            },
            20));
        const float measured = progress.Measure(level);
        // The next case plays a level of its own, with nothing of this one left in the way.
        progress.Reset();
        player->DestroyLevel();
        Step();
        return measured;
    }

    EndProgress progress;
};

TEST_F(EndProgressTest, OnTheWallsItIsTheShareOfTheRowsGotPastAndWholeAtTheCar) {
    struct Case {
        int knockedDown;  ///< The first rows, which he runs through.
        float progress;
    };
    for (const Case test : {Case{0, 0}, Case{2, 0.5f}, Case{3, 0.75f}, Case{4, 1}}) {
        PlayWalls();
        Step(2);
        const auto& walls = Placed<Runner::RunnerEndSequenceComponentData>();
        for (int row = 0; row < test.knockedDown; ++row) walls.Collectables().at(row)->HitInternal(1);
        EXPECT_EQ(progress.Measure(*player), 0) << "The run hasn't ended.";
        EXPECT_FLOAT_EQ(PlayToTheEnd(), test.progress) << test.knockedDown;
    }
}

TEST_F(EndProgressTest, OnTheTreasureRunItIsTheShareOfTheChestsWayToItsZoneAndWholeOnceItOpens) {
    // From z 27 the chest covers 5 of its 10 to the zone before the countdown stops it; from z 20 it gets there.
    struct Case {
        float chestZ;
        float progress;
    };
    for (const Case test : {Case{27, 0.5f}, Case{20, 1}}) {
        PlayTreasure(test.chestZ);
        EXPECT_NEAR(PlayToTheEnd(), test.progress, 0.02f) << test.chestZ;
    }
}

TEST_F(EndProgressTest, ALevelWithoutAnEndOfEitherKindHasNone) {
    PlayRoad(1);
    progress.Watch(*player);
    EXPECT_EQ(progress.Measure(*player), 0);
}

}  // namespace
}  // namespace Korvel::Playtest
