/*
 * Runs tweens and path followers in a test world, advances the clock by hand with Step or RunFor,
 * then compares the pose with values worked out on paper. Frame lengths are chosen so that steps
 * of a tween end inside a frame, which shows where the leftover time goes.
 */
#include "engine/tween/tween.h"

#include "engine/tween/path_follower.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

class TweenTest : public Testing::WorldTest {
protected:
    void ExpectAt(Vector3 expected) const { EXPECT_LT(Vector3::Distance(body.Position(), expected), 1e-3f); }

    Transform& body = SceneObject::Create("body").GetTransform();
};

TEST(EaseTest, EveryCurveButTheStepRunsWithoutAJump) {
    // Walking the reflected enumerators means a newly added curve is tested without touching this
    // loop.
    for (const auto& [name, value] : std::get<EnumType>(TypeOf<Ease>().shape).enumerators) {
        const auto ease = static_cast<Ease>(value);
        if (ease == Ease::Step) continue;
        // The range runs slightly past 0 and 1, so a jump where a curve meets its clamped ends
        // fails too.
        for (float t = -0.01f; t < 1.01f; t += 0.001f) {
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02f) << name << " at " << t;
        }
    }
}

TEST_F(TweenTest, StepsReadTheirStartWhenTheyBeginAndPassOnLeftoverTime) {
    bool done = false;
    const Tween tween = Tween::On(body)
                            .MoveTo({4, 0, 0}, 0.3f)
                            .Call(Unbound([&] {
                                body.SetPosition({0, 0, 10});
                            }))
                            .JumpTo({0, 0, 20}, 2, 1, 0.4f)
                            .MoveAxisTo(0, 3, 0.2f)
                            .Call(Unbound([&] { done = true; }));
    // After 0.5 s, the 0.3 s move is over and the 0.4 s jump is 0.2 s in. Halfway from z 10, set
    // by the callback, to z 20 is 15, at the full height of 2.
    Step(2, 0.25f);
    ExpectAt({0, 2, 15});
    EXPECT_FALSE(done);

    // The steps last 0.9 s together, so one second finishes them all.
    Step(2, 0.25f);
    ExpectAt({3, 0, 20});
    EXPECT_TRUE(done);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, LocalMovesFollowTheParentAndPauseWithTheGame) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    body.SetParent(parent, Keep::LocalPose);
    Tween::On(body).MoveLocalTo({0, 2, 0}, 0.5f, Ease::Linear).ScaleTo({}, 0);
    parent.SetPosition({7, 0, 0});
    Step(1, 0.25f);
    Time::SetScale(0);
    Step(4, 0.25f);
    ExpectAt({7, 1, 0});

    Time::SetScale(1);
    // The remaining 0.25 s ends the move, and the scaling of zero length must still happen in this
    // same frame.
    Step(1, 0.25f);
    EXPECT_EQ(body.LocalScale(), Vector3::Zero());
}

TEST_F(TweenTest, EndsSilentlyWhenStoppedOrItsTargetDies) {
    const auto fail = Unbound([] { ADD_FAILURE(); });
    Tween::On(body).Wait(0.1f).Call(fail).Stop();
    // The callback destroys the tween's own target, so the callback queued after it must not run.
    Tween::On(body).Wait(0.1f).Call(Unbound([&] { DestroyImmediately(body.GetSceneObject()); })).Call(fail);
    RunFor(0.5f);
}

TEST_F(TweenTest, FollowerEndings) {
    const std::pair<std::string, Vector3> cases[] = {{"Loop", {1, 1, 0}}, {"Reverse", {2, 1, 1}}, {"Stop", {2, 1, 2}}};
    // The path is 4 long and one second at speed 5 covers 5. Loop starts over and gets 1 along,
    // Reverse comes back 1 from the end, and Stop stays at the end. The parent adds 1 to y.
    for (const auto& [ending, expected] : cases) {
        const auto cable = Spawn(R"({"position": [0, 1, 0], "WaypointPath": {"points": [[0,0,0], [2,0,0], [2,0,2]]},
            "children": {"Spark": {"PathFollower": {"path": "#", "speed": 5, "ending": ")" +
                                 ending + R"("}}}})");
        Step(4, 0.25f);
        EXPECT_EQ(cable->GetTransform().Find("Spark")->Position(), expected) << ending;
    }
}

}  // namespace
}  // namespace Korvel
