/*
 * Checks the runner character at two levels. The first tests drive a move module by hand against a
 * stub body, so one update can be checked number by number. The later ones spawn a whole character
 * on a three-piece road from a JSON prefab, set its input, let time run and compare the body with
 * the anchor that travels along the road. Which components a prefab holds decides how its
 * character moves, or whether it moves at all.
 */
#include "game/runner/character/road_runner_character.h"

#include "engine/physics/finite.h"
#include "engine/physics3d/character_capsule.h"
#include "game/runner_test.h"
#include "geometry/paths/axis.h"

namespace Korvel::Runner {
namespace {

using Testing::IsNear;

/// A body that stands where it is put.
class StillBody final : public IRoadRunnerBody {
public:
    Vector3 Position() const override { return position; }
    void SetPosition(Vector3 value) override { position = value; }
    Quaternion Rotation() const override { return rotation; }
    Vector3 Velocity() const override { return velocity; }
    void SetVelocity(Vector3 value) override { velocity = value; }
    bool UseGravity() const override { return true; }
    void SetUseGravity(bool) override {}
    // The request is recorded and `position` stays put, so a test can read where the module wanted
    // the body to go and can play a body that lags behind.
    void MoveTo(Vector3 target, float) override { this->target = target; }
    void RotateTo(Quaternion target, float) override { rotation = target; }
    void Look(Quaternion target) override { rotation = target; }
    void Stop() override {}
    bool OnGround() const override { return true; }
    Vector3 GroundNormal() const override { return Vector3::Up(); }
    bool RequiredFixedUpdate() const override { return false; }

    Vector3 position;
    // Starts turned by 45 degrees, so that a turn to straight ahead shows up as a change.
    Quaternion rotation = Quaternion::Euler(0, 45, 0);
    Vector3 velocity;
    Vector3 target;
};

class RoadRunnerCharacterTest : public Testing::RunnerTest {
protected:
    RoadRunnerCharacterTest() {
        Assets().AddText("rolling", R"({"RigidBody": {"constraints": ["FreezeRotation"]},
            "SphereCollider": {"radius": 0.5}, "CharacterBody": {"groundCheckDistance": 0.7}, "RoadRunnerCharacter": {}})");
        Assets().AddText("walking", R"({"CharacterCapsule": {"center": [0, 1, 0]}, "RoadRunnerCharacter": {}})");
    }

    // `kind` names a prefab text, which must be added to the assets before this call. The spawner
    // puts it at the start of the first piece, 0.5 above the road. The returned reference points
    // into the spawned instance and lasts no longer than it does.
    RoadRunnerCharacter& PlayCharacter(std::string_view kind) {
        PlayRoad(3, fmt::format(R"("runner": {{"type": "RoadElementPrefabSpawnerComponent", "res": "{}",
                                               "roadElementData": ["road", 0, 0], "position": [0, 0.5, 0]}})",
                                kind));
        return *Placed<RoadElementPrefabSpawnerData>().Instance()->GetComponent<RoadRunnerCharacter>();
    }
};

TEST_F(RoadRunnerCharacterTest, ABodyBeyondTheSideLimitIsPutBackWithoutItsOutwardSpeed) {
    PlayRoad(1);
    RoadTracker tracker = Road().NewTracker();
    RoadRunnerMoveModule move;
    move.Init({}, tracker);
    StillBody body;
    body.position = {2.5f, 0, 0};
    body.velocity = {3, 0, 4};
    // The body is 0.5 beyond the limit of 2, so it goes back to x = 2. Of its velocity (3, 0, 4)
    // the outward 3 is dropped and the forward 4 stays. With no input, the move target is the
    // corrected place itself.
    move.UpdatePosition(tracker, {}, body, FrameTime);
    EXPECT_FLOAT_EQ(move.SideOffset, 2);
    EXPECT_THAT(body.position, IsNear(Vector3(2, 0, 0)));
    EXPECT_THAT(body.velocity, IsNear(Vector3(0, 0, 4)));
    EXPECT_THAT(body.target, IsNear(Vector3(2, 0, 0)));
    // It turns only with its forward speed, since `turnPercentage` is 0.
    EXPECT_THAT(body.rotation * Vector3::Forward(), IsNear(Vector3::Forward()));

    // Too slow to turn at all: it keeps its rotation.
    body.rotation = Quaternion::Euler(0, 45, 0);
    body.velocity = {0, 0, 0.5f};
    move.UpdatePosition(tracker, {}, body, FrameTime);
    EXPECT_EQ(body.rotation, Quaternion::Euler(0, 45, 0));
}

TEST_F(RoadRunnerCharacterTest, TheAnchorWaitsForABodyThatLagsUnlessToldNotTo) {
    PlayRoad(1);
    for (const bool dontStuck : {true, false}) {
        RoadTracker tracker = Road().NewTracker();
        tracker.MoveForwardByPercent(0);
        RoadRunnerMoveModule move;
        move.dontStuck = dontStuck;
        move.Init({}, tracker);
        StillBody body;
        // The anchor covers 0.24 in 0.02 s, which is 12 per second, while the stub body stays at
        // zero.
        move.UpdatePosition(tracker, {0, 1}, body, 0.02f);
        EXPECT_NEAR(move.CenterPose().position.z, 0.24f, 0.01f);
        move.UpdatePosition(tracker, {0, 1}, body, 0.02f);
        // With `dontStuck` the anchor runs on to 0.48; without it, it holds at 0.24 until the body
        // catches up. The streamed flag tells which round failed.
        EXPECT_NEAR(move.CenterPose().position.z, dontStuck ? 0.48f : 0.24f, 0.01f) << dontStuck;
    }
}

TEST_F(RoadRunnerCharacterTest, ARollingCharacterFollowsTheRoadInPhysicsSteps) {
    RoadRunnerCharacter& runner = PlayCharacter("rolling");
    ASSERT_TRUE(runner.Body());
    EXPECT_TRUE(runner.Body()->RequiredFixedUpdate());
    runner.input.MoveInput = {0.5f, 1};
    RunFor(2);
    const Vector3 position = runner.Body()->Position();
    EXPECT_GT(runner.AnchorPose().position.z, 10);
    EXPECT_NEAR(position.z, runner.AnchorPose().position.z, 1);
    // Half the sideways input still brings the body to the side limit of 2, not to half of it.
    EXPECT_NEAR(position.x, 2, 0.3f);
    EXPECT_TRUE(runner.OnGround());
}

TEST_F(RoadRunnerCharacterTest, AWalkingCharacterForgetsAVelocityChangeInAPausedFrame) {
    RoadRunnerCharacter& runner = PlayCharacter("walking");
    ASSERT_TRUE(runner.Body());
    EXPECT_FALSE(runner.Body()->RequiredFixedUpdate());
    runner.input.MoveInput = {0, 1};
    RunFor(1);
    EXPECT_GT(runner.Body()->Position().z, 5);

    const Vector3 before = runner.Body()->Position();
    // Read before the change below, as the value that the body's velocity must return to.
    const Vector3 capsule = runner.GetComponent<CharacterCapsule>()->Velocity();
    runner.Body()->SetVelocity(capsule + Vector3(0, 0, 9));
    // One frame in which no time passes. If the added 9 were kept over it, the last check would
    // see it in z.
    Step(1, 0);
    EXPECT_EQ(runner.Body()->Position(), before);
    EXPECT_THAT(runner.Body()->Velocity(), IsNear(capsule));
}

TEST_F(RoadRunnerCharacterTest, TheJumpRisesAlongItsCurveAndAPausedStepLeavesItWhereItIs) {
    // Takes over the walking prefab and sets the jump alone. The curve climbs from 0 to 1 by 0.5,
    // so with a height of 2 its top is 2 above the ground.
    Assets().AddText("jumping", R"({"template": "walking", "RoadRunnerCharacter": {"jumpModule": {
        "jumpCurve": [[0, 0], [0.5, 1]], "maxJumpHeight": 2}}})");
    RoadRunnerCharacter& runner = PlayCharacter("jumping");
    RunFor(0.5f);
    ASSERT_TRUE(runner.OnGround());
    runner.input.UpdateJump(true);
    Vector3 place = runner.Body()->Position();
    // `place` is a copy that the module changes, so these direct calls can be checked apart from
    // the body. With a time step of 0, a speed found by dividing by the step would not be finite.
    runner.jumpModule.Update(runner, place, 0);
    EXPECT_TRUE(IsFinite(place));
    Step(6);
    place = runner.Body()->Position();
    // Six frames into the jump the curve is still climbing, so one more step must lift `place`
    // above the body.
    runner.jumpModule.Update(runner, place, 0.02f);
    EXPECT_GT(place.y, runner.Body()->Position().y);
}

TEST_F(RoadRunnerCharacterTest, WithoutABodyItNeverMoves) {
    // This prefab has neither a rigid body nor a capsule, so there is nothing to build a body
    // from. `Body()` is then null, and callers must check it.
    Assets().AddText("ghost", R"({"RoadRunnerCharacter": {}})");
    RoadRunnerCharacter& runner = PlayCharacter("ghost");
    runner.input.MoveInput = {0, 1};
    RunFor(0.5f);
    EXPECT_FALSE(runner.Body());
    EXPECT_THAT(runner.AnchorPose().position, IsNear(Vector3::Zero()));
}

}  // namespace
}  // namespace Korvel::Runner
