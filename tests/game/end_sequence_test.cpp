/*
 * Plays the runner's end stage in a shooter level and checks where its walls stand, how they fall
 * to bullets, how the progress bar follows, and where the runner halts. The constructor registers
 * default templates; PlayEnd writes the rows, starts the level and returns the placed end, whose
 * Collectables the tests index. Helpers that replace a template, such as UseShownRunner, have to
 * run before PlayEnd, because the level is built from what is registered then. The level is won by
 * stopping at a standing wall or by reaching the win car.
 */
#include "engine/animator/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "frame/levels/base_level_player.h"
#include "game/end_sequence/runner_end_sequence_collectable.h"
#include "game/end_sequence/runner_end_sequence_component.h"
#include "game/end_sequence/runner_end_sequence_menu.h"
#include "game/end_sequence/runner_end_sequence_win_sequence.h"
#include "game/shooter/money/money.h"
#include "game/shooter_level_test.h"

namespace Korvel::Runner {
namespace {

using Testing::IsNear;

class EndSequenceTest : public Testing::ShooterLevelTest {
protected:
    EndSequenceTest() {
        Assets().AddText("end/wall", R"({"BoxCollider": {"isTrigger": true, "size": [1, 2, 0.5], "center": [0, 1, 0]},
            "RunnerEndSequenceCollectable": {"collider": ".", "text": {"amountText": "#Label"}},
            "children": {"Label": {"Text": {}}}})");
        Assets().AddText("end/coin", R"({"Money": {}, "SphereCollider": {"isTrigger": true, "radius": 0.3}})");
        Assets().AddText("end/end", "{}");
        // The bar is a child of the car, so it exists once the car is spawned.
        Assets().AddText("end/car", R"({"BoxCollider": {"isTrigger": true, "size": [8, 2, 1], "center": [0, 1, 0]},
            "TriggerCallbacks": {}, "RunnerEndSequenceWinSequence": {"carTriggerCallback": ".", "menu": "#Bar"},
            "children": {"Bar": {"RunnerEndSequenceMenu": {"percentageText": ".", "progressBarFg": "#Fill"},
                                 "Text": {}, "children": {"Fill": {"Image": {"fill": "FromLeft", "fillAmount": 0}}}}}})");
    }

    /// An end at z 10 with these rows, and the win car at `carZ`.
    RunnerEndSequenceComponentData& PlayEnd(std::string_view lines, std::string_view extra = "", float carZ = 40) {
        AddRows(lines);
        // What `extra` holds goes in right after the last field of the end, so it has to begin
        // with a comma. The doubled braces are literal ones for the formatter.
        PlayShooter(fmt::format(R"("end": {{"type": "RunnerEndSequenceComponent", "endRes": "end/end",
                                           "sequenceData": "end/rows", "position": [0, 0, 10],
                                           "roadElementData": ["road", 0, 0], "connections": "0 -> car.0"{}}},
                                  "car": {{"type": "PrefabSpawnerComponent", "res": "end/car",
                                           "position": [0, 0, {}]}})",
                                extra, carZ),
                    5);
        return Placed<RunnerEndSequenceComponentData>();
    }

    void AddRows(std::string_view lines, std::string_view templates = R"("sequencePrefab": "end/wall",
                                                                          "collectablePrefab": "end/coin")") {
        Assets().AddText("end/rows",
                         fmt::format(R"({{"type": "EndSequenceData", {}, "lines": [{}]}})", templates, lines));
    }

    // World positions in the order of Collectables, which is row by row and, within a row, from
    // negative to positive x.
    std::vector<Vector3> WallPlaces(const RunnerEndSequenceComponentData& end) const {
        std::vector<Vector3> places;
        for (const auto& wall : end.Collectables()) places.push_back(wall->GetTransform().Position());
        return places;
    }

    std::string Bar() const {
        return Scene::FindComponent<RunnerEndSequenceMenu>(Search::IncludeInactive)
            ->GetComponent<UI::Text>()
            ->GetText();
    }

    /// Knocks a wall down with one bullet of its hit points.
    void KnockDown(const RunnerEndSequenceCollectable& wall) {
        // Aims 1 above the wall's foot, at the middle of its box. The two steps let the bullet
        // arrive before the caller looks at the result.
        Shoot(wall.GetTransform().Position() + Vector3(0, 1, 0), wall.HitAmount());
        Step(2);
    }

    /// A runner who shows a body and a gun that reaches 1.4 past it, and who has animator states to run and rest in.
    void UseShownRunner() {
        // The gun's mesh is centered 1 ahead and is 1.6 long, so it ends at 1.8; the body ends at
        // 0.4, which leaves the 1.4 by which the gun reaches past it.
        Assets().AddText("shooter/runner", R"({
            "RunnerController": {"moveModule": {"controller": "."},
                                 "animationModule": {"animator": ".", "runAnim": "run", "idleAnim": "idle"}},
            "CharacterCapsule": {"center": [0, 1, 0]}, "Animator": {"controller": "end/moves"},
            "Player": {"holdBatteryAnchor": "#Hand", "voltageText": "#Voltage"},
            "children": {
                "Body": {"tag": "Player", "position": [0, 1, 0], "RigidBody": {"isKinematic": true},
                         "BoxCollider": {"size": [0.8, 1.8, 0.8]}, "MeshRenderer": {"mesh": {"box": [0.8, 1.8, 0.8]}}},
                "Gun": {"position": [0, 1, 0], "Gun": {},
                        "MeshRenderer": {"mesh": {"box": [0.2, 0.2, 1.6], "at": [0, 0, 1]}}},
                "Hand": {"position": [0, 1, 0.5]}, "Voltage": {"Text": {}}}})");
        Assets().AddText("end/moves", R"({"type": "AnimatorController", "states": {
            "run": {"loop": true, "tracks": {"scale": 1}}, "idle": {"loop": true, "tracks": {"scale": 1}}}})");
    }
    // A negative clearance would mean that the runner overlaps the wall, and a nonzero `moved`
    // that he drifts after the stop.
    struct StopAtWall {
        float clearance;  ///< From the front of what the runner shows to the face of what the wall shows.
        Vector3 moved;    ///< Since he was stopped.
    };

    /// The shown runner runs straight into a wall of one block, whose touch on its body reaches 2 in front of it, in
    /// frames of `frameTime`; a second later he is looked at.
    StopAtWall RunIntoWall(float frameTime = FrameTime) {
        // In the space of the wall registered below, its mesh ends at z 0.5 and the Touch box at
        // 2.5, center 1 plus half of 3, so the touch begins 2 before the face.
        UseShownRunner();
        // A wall stands turned half round, facing the runner.
        Assets().AddText("end/wall", R"({"RunnerEndSequenceCollectable": {"collider": "."},
            "RigidBody": {"isKinematic": true}, "BoxCollider": {"isTrigger": true, "size": [2, 2, 1], "center": [0, 1, 0]},
            "MeshRenderer": {"mesh": {"box": [2, 2, 1], "at": [0, 1, 0]}},
            "children": {"Touch": {"BoxCollider": {"isTrigger": true, "size": [2, 2, 3], "center": [0, 1, 1]}}}})");
        const auto& end = PlayEnd(R"({"count": 1, "amount": 100, "forwardDistance": 5})");
        Transform& runner = Runner().GetTransform();
        Runner().input.MoveInput = {0, 1};
        // Steps by hand because the frame length is the thing under test. The limit of 6 s ends
        // the loop if he isn't stopped, and the check below then fails.
        for (float time = 0; Runner().Enabled() && time < 6; time += frameTime) Step(1, frameTime);
        EXPECT_FALSE(Runner().Enabled());
        const Vector3 stop = runner.Position();
        RunFor(1);

        const Bounds wall = end.Collectables().at(0)->GetComponent<MeshRenderer>()->WorldBounds();
        // Grows from the bounds of the first part, as a default box would add its own extent. At
        // least one shown mesh is needed, which UseShownRunner supplies.
        std::optional<Bounds> shown;
        for (const auto& part : Runner().GetSceneObject().GetComponentsInChildren<MeshRenderer>()) {
            if (!shown) shown = part->WorldBounds();
            shown->Encapsulate(part->WorldBounds());
        }
        // He comes from lower z, so the near face of the wall is its minimum and the front of the
        // runner is his maximum.
        return {wall.Min().z - shown->Max().z, runner.Position() - stop};
    }
    StateId RunnerState() const { return Runner().GetComponent<Animator>()->CurrentState().id; }

    static constexpr auto Row = R"({"count": 1, "amount": 1, "forwardDistance": 5, "reward": 3})";
};

TEST_F(EndSequenceTest, RowsAreSpacedAlongTheEndAndCenteredAcrossIt) {
    // Each row is centered on x 0: three walls at spacing 2 stand at -2, 0 and 2, two at -1 and 1.
    // forwardDistance adds up from the end's z of 10, giving 15, 20 and 25.
    const auto& end = PlayEnd(R"({"count": 3, "amount": 5, "spaceBetweenCollectables": 2, "forwardDistance": 5},
                                 {"count": 1, "amount": 5, "forwardDistance": 5},
                                 {"count": 2, "amount": 5, "spaceBetweenCollectables": 2, "forwardDistance": 5})");
    Step(2);
    EXPECT_THAT(WallPlaces(end), ::testing::ElementsAre(IsNear(Vector3(-2, 0, 15)), IsNear(Vector3(0, 0, 15)),
                                                        IsNear(Vector3(2, 0, 15)), IsNear(Vector3(0, 0, 20)),
                                                        IsNear(Vector3(-1, 0, 25)), IsNear(Vector3(1, 0, 25))));
    EXPECT_EQ(end.SequenceLength(), 3);
}

TEST_F(EndSequenceTest, TheRowCountIsCappedByTheLinesAndMissingTemplatesBuildNothing) {
    const std::string lines = fmt::format("{0}, {0}, {0}", Row);
    struct Case {
        int winSequenceLineIndex;
        std::size_t walls;
    };
    // An index inside the lines keeps the rows before it, so 2 keeps rows 0 and 1, and 0 keeps
    // none. A negative index or one past the end keeps all three.
    for (const Case& test : {Case{2, 2}, Case{-1, 3}, Case{9, 3}, Case{0, 0}}) {
        const auto& end = PlayEnd(lines, fmt::format(R"(, "winSequenceLineIndex": {})", test.winSequenceLineIndex));
        Step(2);
        EXPECT_EQ(end.Collectables().size(), test.walls) << test.winSequenceLineIndex;
    }

    // The first end has rows but no sequencePrefab, and the coin template alone makes no wall. The
    // second has no endRes either, and so gets no instance.
    Assets().AddText("end/no-walls", fmt::format(R"({{"type": "EndSequenceData", "collectablePrefab": "end/coin",
                                                     "lines": [{}]}})",
                                                 Row));
    PlayShooter(R"("end": {"type": "RunnerEndSequenceComponent", "endRes": "end/end", "sequenceData": "end/no-walls",
                           "roadElementData": ["road", 0, 0]},
                   "bare": {"type": "RunnerEndSequenceComponent", "roadElementData": ["road", 0, 0]})");
    Step(2);
    EXPECT_TRUE(Placed<RunnerEndSequenceComponentData>(0).Collectables().empty());
    EXPECT_FALSE(Placed<RunnerEndSequenceComponentData>(1).Instance());
}

TEST_F(EndSequenceTest, AWallCountsDownItsHitPointsAndFallsOnceLeavingItsMoney) {
    const auto& end = PlayEnd(R"({"count": 1, "amount": 10, "forwardDistance": 5, "reward": 7})");
    Step(2);
    RunnerEndSequenceCollectable& wall = *end.Collectables().at(0);
    int falls = 0;
    wall.wallFalled += Unbound([&](int) { ++falls; });
    const auto label = wall.text.amountText;
    EXPECT_EQ(label->GetText(), "10");
    // Each shot takes 4: 10 goes to 6 and then to 2, and the next one takes more than is left.
    for (const char* shown : {"6", "2"}) {
        Shoot(wall.GetTransform().Position() + Vector3(0, 1, 0), 4);
        Step(2);
        EXPECT_EQ(label->GetText(), shown);
    }
    Shoot(wall.GetTransform().Position() + Vector3(0, 1, 0), 4);
    wall.HitInternal(4);  // A second hit in the same step as the fall.
    Step(2);
    EXPECT_TRUE(wall.HasFallen());
    EXPECT_EQ(falls, 1);
    EXPECT_FALSE(wall.collider->Enabled());
    const auto coin = wall.GetComponentInChildren<Farlisk::Money>();
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->money, 7);
}

TEST_F(EndSequenceTest, OnlyTheFirstFallOfAFartherRowFillsTheBar) {
    const auto& end = PlayEnd(fmt::format("{0}, {0}, {0}, {0}", Row));
    Step(2);
    // Row 3 falls before row 2. Three falls that each went farther than the one before fill 3 of 4
    // parts, 75 percent; row 2 then falls behind the farthest one and adds nothing. The bar thus
    // counts the advances and not the farthest row, which would give 100.
    for (const int row : {0, 1, 3}) KnockDown(*end.Collectables().at(row));
    EXPECT_EQ(Bar(), "%75.0");
    KnockDown(*end.Collectables().at(2));
    EXPECT_EQ(Bar(), "%75.0");
    EXPECT_FLOAT_EQ(Scene::FindComponent<RunnerEndSequenceMenu>(Search::IncludeInactive)->FillTarget(), 0.75f);
}

TEST_F(EndSequenceTest, TheBarShowsNothingFilledFromTheLevelsStartAndFillsAsTheRowsFall) {
    auto& end = PlayEnd(fmt::format("{0}, {0}, {0}, {0}", Row));
    const auto& bar = *Scene::FindComponent<RunnerEndSequenceMenu>(Search::IncludeInactive);
    EXPECT_TRUE(bar.GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(Bar(), "%0");
    EXPECT_EQ(bar.progressBarFg->fillAmount, 0);

    Step(2);
    KnockDown(*end.Collectables().at(0));
    // The fill moves toward 1 of 4 rows over time, so it is given 2 s to come within 0.01 of 0.25.
    RunFor(2);
    EXPECT_NEAR(bar.progressBarFg->fillAmount, 0.25f, 0.01f) << "It heads for its target while it is active.";
    // Reaching the walls only brings their camera.
    end.HandleInput(nullptr, RunnerEndSequenceComponentData::ActivateClassicRunnerEndCam, {});
    EXPECT_TRUE(bar.GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(Bar(), "%25.0");
}

TEST_F(EndSequenceTest, AStandingWallStopsTheRunnerAndWinsTheLevelOnce) {
    // Walls 1 wide at spacing 0.6 overlap, so a row leaves no gap for the runner from x -1.1 to
    // 1.1.
    const auto& end = PlayEnd(fmt::format("{0}, {0}", R"({"count": 3, "amount": 100, "spaceBetweenCollectables": 0.6,
                                         "forwardDistance": 5})"));
    auto& level = *player.Cast<HyperCasualSetup::BaseLevelPlayer>();
    int finishes = 0;
    // A failure adds 100, so a total of 1 proves exactly one win and no failure.
    level.OnLevelFinish += Unbound([&](auto&, auto params) { finishes += params.success ? 1 : 100; });
    Runner().input.MoveInput = {0, 1};
    ASSERT_TRUE(RunUntil([&] { return !Runner().Enabled(); }, 6));
    EXPECT_NEAR(Runner().GetTransform().Position().z, 14.2f, 0.5f);
    // A shot that was still flying as he stopped leaves the wall before him standing.
    RunnerEndSequenceCollectable& before = **std::ranges::min_element(end.Collectables(), {}, [&](const auto& wall) {
        return (wall->GetTransform().Position() - Runner().GetTransform().Position()).Magnitude();
    });
    // Ten times the wall's points, yet the label stays at 100: hits no longer count once the
    // runner has been stopped.
    before.HitInternal(1000);
    RunFor(1);
    EXPECT_FALSE(before.HasFallen());
    EXPECT_EQ(before.text.amountText->GetText(), "100");
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(level.IsFinished());
}

TEST_F(EndSequenceTest, ARunnerThatAWallsTouchReachesStopsThereClearOfItAndAtRest) {
    const StopAtWall stop = RunIntoWall();
    // Stopped as his body came into the touch, 2 in front of the wall, his gun reaches 1.4 nearer to it.
    EXPECT_NEAR(stop.clearance, 0.6f, 0.15f);
    EXPECT_THAT(stop.moved, Testing::IsNear(Vector3::Zero()));
    EXPECT_EQ(RunnerState(), StateId("idle"));
}

// A frame of a slow machine carries him further than the touch reaches in front of the wall.
TEST_F(EndSequenceTest, AfterALongFrameTheRunnerStandsWhereTheTouchFirstMetHimNotInTheWall) {
    for (const float frameTime : {0.1f, 0.2f, 0.25f, 1.0f / 3}) {
        const StopAtWall stop = RunIntoWall(frameTime);
        EXPECT_NEAR(stop.clearance, 0.6f, 0.05f) << "frames of " << frameTime << " s";
        EXPECT_THAT(stop.moved, Testing::IsNear(Vector3::Zero()));
        // Every pass plays a level of its own; the old one is destroyed and a step is run so that
        // its runner and wall don't get into the next pass.
        player->DestroyLevel();
        Step();
    }
}

TEST_F(EndSequenceTest, TheWinCarStopsTheRunnerForGoodAtRestAndFinishesAfterItsDelays) {
    UseShownRunner();
    // Index 0 builds no walls, so the way to the car at z 20 is free.
    PlayEnd(Row, R"(, "winSequenceLineIndex": 0)", 20);
    auto& level = *player.Cast<HyperCasualSetup::BaseLevelPlayer>();
    Runner().input.MoveInput = {0, 1};
    const auto& car = *Scene::FindComponent<RunnerEndSequenceWinSequence>();
    ASSERT_TRUE(RunUntil([&] { return car.IsReached(); }, 6));
    const float stop = Runner().AnchorPose().position.z;
    // The level finishes between 3.3 and 3.7 s after the car is reached; the data here sets none
    // of the delays.
    RunFor(3.3f);
    EXPECT_NEAR(Runner().AnchorPose().position.z, stop, 0.05f);
    EXPECT_EQ(RunnerState(), StateId("idle")) << "He runs on the spot.";
    EXPECT_FALSE(level.IsFinished());
    RunFor(0.4f);
    EXPECT_TRUE(level.IsFinished());
}

}  // namespace
}  // namespace Korvel::Runner
