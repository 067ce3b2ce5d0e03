/*
 * Drives animators with controllers written as JSON and reads the results from transforms,
 * renderers, widgets and logged messages. Most tests call Advance with exact times, so expected
 * values can be worked out by hand; the others step the whole world to include clocks, enabling
 * and the clip player. Many share one set of poses that move the Arm object, whose authored
 * position and scale serve as the rest values that relative tracks build on.
 */
#include "engine/animator/animator.h"

#include "engine/animator/clip_player.h"
#include "engine/core/fields/fields.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Logs its calls, numbered by a count of its own.
struct Reporter final : StateBehaviour {
    // Makes `label` readable from a controller's text. `calls` is not listed, so it starts at 0.
    static void Describe(Fields<Reporter>& fields) { fields.Add("label", &Reporter::label); }

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        Report("enter");
        // Advancing from within a callback must not set off further callbacks. The twin below logs
        // nothing but its enter, though this nested call follows it.
        animator.Advance(0);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { Report("update"); }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { Report("exit"); }
    void Report(std::string_view call) { Log::Info("{} {} {}", label, call, ++calls); }

    std::string label;
    int calls = 0;
};

class AnimatorTest : public Testing::WorldTest {
protected:
    // Controllers name behaviours by type, so this has to be registered before a controller
    // mentioning "Reporter" is loaded.
    AnimatorTest() { Assets().Types().Add<Reporter>("Reporter"); }

    // Pastes the controller in as raw JSON. A further call spawns another animator and points
    // `animator` and `arm` at the new objects.
    void Make(const std::string& controller) {
        animator = Spawn<Animator>(R"({"Animator": {"controller": )" + controller + R"(},
            "children": {"Body": {"children": {"Arm": {"position": [1, 2, 3], "scale": 2}}}}})");
        arm = animator->GetTransform().Find("Body/Arm");
    }
    float X() const { return arm->LocalPosition().x; }

    // The first state, "low", is the one an animator starts in. A "+" before a property makes its
    // values relative to rest, and a state without a length lasts 1 s.
    static constexpr const char* Poses = R"({"states": {
        "low": {"loop": true, "tracks": {"Arm:position.x": 10}},
        "high": {"length": 2, "tracks": {"Arm:position.x": 20}},
        "slide": {"tracks": {"Arm:+position.x": ["linear", [0, 0], [1, 4]]}},
        "back": {"speed": -2, "restart": true, "tracks": {"Arm:+position.x": ["linear", [0, 0], [1, 4]]}},
        "none": {}}})";

    Ref<Animator> animator;
    Ref<Transform> arm;
};

TEST_F(AnimatorTest, TracksKeyAxesRelativeValuesAndVisibility) {
    Make(R"({"states": {"go": {"loop": true, "tracks": {
        "Arm:+position.y": [[0, 0], [1, 4, "in"]], "Body/Arm:+scale": [[0, 1], [1, [3, 1, 1]]],
        "Arm:rotation.y": ["linear", [0, 0], [1, 360]], "Body:visible": [[0, true], [0.4, false]], "?Hat:scale": 0}}}})");
    animator->Advance(0);
    arm->SetLocalPosition({9, 0, 0});
    animator->Advance(2.5f);

    // After 2.5 s the loop is halfway through. The script's x and z stay, as no track covers them,
    // while y is the rest value 2 plus 1, the eased quarter of 4.
    EXPECT_EQ(arm->LocalPosition(), Vector3(9, 3, 0));
    // Relative scales multiply: halfway between 1 and 3 is 2, so x becomes 2 * 2, while y and z
    // stay 2 * 1.
    EXPECT_TRUE(Vector3::Approximately(arm->LocalScale(), {4, 2, 2}));
    EXPECT_TRUE(Vector3::Approximately(arm->Forward(), Vector3::Back()));
    EXPECT_FALSE(arm->GetSceneObject().IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 2.5f);
    // The question mark in "?Hat" makes the missing object optional, so no warning is logged.
    EXPECT_THAT(Messages(), testing::IsEmpty());
}

TEST_F(AnimatorTest, TracksReachRenderersAndWidgets) {
    animator = Spawn<Animator>(R"({"Animator": {"controller": {"states": {"a": {"tracks": {
            "flash": "#ff0000", "Skin:blendShape.1": 40, "Skin:alpha": 0.5,
            "Card:alpha": 0.25, "Card:color.g": 0, "Card:+anchoredPosition": [5, 6], "Card:fill": 0.5}}}}},
        "children": {"Skin": {"SkinnedMeshRenderer": {}},
                     "Card": {"RectTransform": {"position": [1, 1]}, "CanvasGroup": {}, "Image": {}}}})");
    Step();
    const auto skin = animator->GetComponentInChildren<SkinnedMeshRenderer>();
    // The flash track names no object, yet reaches the renderer on the child.
    EXPECT_EQ(skin->flash, Color::Red());
    EXPECT_EQ(skin->color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(skin->BlendShapeWeight(1), 40);

    const auto image = animator->GetComponentInChildren<UI::Image>();
    // Only green was keyed. The card's alpha goes to its CanvasGroup and leaves the image's own
    // alpha at 1.
    EXPECT_EQ(image->color, Color::Magenta());
    EXPECT_EQ(image->fillAmount, 0.5f);
    EXPECT_EQ(image->GetComponent<UI::CanvasGroup>()->alpha, 0.25f);
    EXPECT_EQ(image->GetRectTransform().AnchoredPosition(), Vector2(6, 7));
}

TEST_F(AnimatorTest, PropertiesReturnToRestAndAdoptWhatAScriptWrote) {
    Make(Poses);
    animator->Advance(0);
    animator->Play("none");
    animator->Advance(0);
    EXPECT_EQ(X(), 1);

    animator->Play("slide");
    RunFor(1.5f);
    // The slide ended after 1 s and holds its last value: rest 1 plus 4.
    EXPECT_EQ(X(), 5);
    arm->SetLocalPosition({100, 0, 0});
    animator->Play("slide", 0, 0.5f);
    animator->Advance(0);
    // The written 100 has become the new rest value, and half of the slide adds 2.
    EXPECT_EQ(X(), 102);
}

TEST_F(AnimatorTest, PlayingTheCurrentStateRestartsItOnlyWhenFinishedOrAuthoredTo) {
    Make(Poses);
    // Giving a start time forces a restart, so each case begins at 0. The Play after it has none
    // and leaves the choice to the state.
    const auto replayAfter = [&](StateId state, float seconds) {
        animator->Play(state, 0, 0);
        animator->Advance(seconds);
        animator->Play(state);
        return animator->CurrentState().normalizedTime;
    };
    EXPECT_EQ(replayAfter("low", 3), 3);
    EXPECT_EQ(replayAfter("slide", 0.5f), 0.5f);
    EXPECT_EQ(replayAfter("slide", 2), 0);
    EXPECT_EQ(replayAfter("back", 0.25f), 0);

    animator->Advance(0.125f);
    // At speed -2 the state runs backwards in 0.5 s. After 0.125 s a quarter is played, so the
    // slide stands at 0.75: 1 + 3.
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(animator->CurrentState().length, 0.5f);
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeDoesNotJump) {
    Make(Poses);
    animator->CrossFade("high", 0.5f);
    animator->Advance(0.5f);
    // The 0.5 is a share of the new state's length of 2 s, so the fade takes 1 s and is half done,
    // midway between 10 and 20.
    EXPECT_EQ(X(), 15);
    EXPECT_EQ(animator->CurrentState().id, StateId("low"));
    EXPECT_EQ(animator->NextState().id, StateId("high"));

    animator->CrossFadeSeconds("none", 1);
    animator->Advance(0);
    // The new fade starts from the blended pose, not from "low" or "high", which would show as a
    // jump to 10 or 20.
    EXPECT_EQ(X(), 15);
    animator->Advance(1);
    EXPECT_EQ(X(), 1);
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, LayersBlendOverThoseBeneath) {
    Make(R"({"states": {"stand": {"tracks": {"Arm:position.x": 10}}},
             "layers": [{"states": {"rest": {}, "kick": {"tracks": {"Arm:+position.x": 4}}}}]})");
    animator->Play("kick");
    Step();
    // On an upper layer, relative means relative to the layer beneath: 10 + 4, not rest 1 + 4. A
    // weight of 0.25 then adds just 1.
    EXPECT_EQ(X(), 14);
    animator->SetLayerWeight(1, 0.25f);
    Step();
    EXPECT_EQ(X(), 11);
}

TEST_F(AnimatorTest, TransitionsWaitForConditionsAndUseUpTriggers) {
    Make(R"({"parameters": {"count": 0, "go": "trigger", "dead": false, "pace": 2},
        "any": [{"to": "dead", "when": "dead"}], "states": {
        "idle": {"transitions": [{"to": "act", "when": ["go", "count > 1"]}]},
        "act": {"next": "idle", "speedParameter": "pace"}, "dead": {}}})");
    const auto after = [&](float seconds) {
        animator->Advance(seconds);
        return animator->CurrentState().id;
    };
    animator->SetTrigger("go");
    // The trigger is set but count is still 0, so the state stays and the trigger is kept for
    // later.
    EXPECT_EQ(after(1), StateId("idle"));
    animator->SetInteger("count", 2);
    EXPECT_EQ(after(1), StateId("act"));
    // A pace of 2 plays the 1 s state in 0.5 s, so two quarters finish it.
    EXPECT_EQ(after(0.25f), StateId("act"));
    EXPECT_EQ(after(0.25f), StateId("idle"));
    // The transition used up the trigger; count is still 2, yet "idle" stays.
    EXPECT_EQ(after(1), StateId("idle"));
    animator->SetBool("dead", true);
    EXPECT_EQ(after(1), StateId("dead"));
    after(3);
    // "dead" remains true, but the transition from any state doesn't restart the state already
    // playing.
    EXPECT_EQ(animator->CurrentState().normalizedTime, 3);
}

TEST_F(AnimatorTest, EachAnimatorRunsItsOwnBehavioursInOrder) {
    Make(R"({"states": {"a": {"next": "b", "behaviours": [{"type": "Reporter", "label": "a"}]},
                        "b": {"behaviours": [{"type": "Reporter", "label": "b"}]}}})");
    // Copied before the first Advance. Its count starts at 1 as well, so behaviours aren't shared
    // between copies.
    const Ref<Animator> twin = Instantiate(animator);
    animator->Advance(1);
    twin->Advance(0);
    EXPECT_THAT(Messages(), ElementsAre("a enter 1", "a update 2", "a exit 3", "b enter 1", "a enter 1"));
}

TEST_F(AnimatorTest, Clocks) {
    Time::SetScale(0.5f);
    // A frame of 0.05 s at half scale is 0.025 s of game time. The physics clock moves in whole
    // steps, here one of 0.02 s.
    const std::pair<AnimationClock, float> cases[] = {
        {AnimationClock::Scaled, 0.025f}, {AnimationClock::Unscaled, 0.05f}, {AnimationClock::Physics, 0.02f}};
    for (const auto& [clock, expected] : cases) {
        Make(Poses);
        animator->clock = clock;
        Step(1, 0.05f);
        EXPECT_NEAR(animator->CurrentState().normalizedTime, expected, 1e-5f);
    }
}

TEST_F(AnimatorTest, DisablingPausesAndHidingResetsWithoutAllocating) {
    Make(Poses);
    Step();
    animator->Play("high");
    animator->SetEnabled(false);
    Step(5);
    // "high" was requested before disabling, yet its pose of 20 has to wait until the animator is
    // enabled again.
    EXPECT_EQ(X(), 10);
    animator->SetEnabled(true);
    Step();
    EXPECT_EQ(X(), 20);

    animator->GetSceneObject().SetActive(false);
    EXPECT_FALSE(animator->IsInitialized());
    animator->GetSceneObject().SetActive(true);
    // Hiding dropped the state, so this starts over in "low", and even that first Advance may
    // allocate nothing.
    EXPECT_EQ(Testing::CountAllocations([&] { animator->Advance(0.5f); }), 0);
    EXPECT_EQ(X(), 10);
}

TEST_F(AnimatorTest, UnknownNamesWarnAndBadTextFails) {
    Make(R"({"states": {"a": {"tracks": {"Leg:scale": 2}}}})");
    animator->Play("missing");
    Step();
    // The unknown state is reported by Play and the missing object afterwards; neither stops the
    // animator.
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("no state"), HasSubstr("Leg:scale")));

    for (const std::string state :
         {R"("next": "b")", R"("looop": true)", R"("length": 0)", R"("speed": 0)", R"("tracks": {"height": 1})",
          R"("tracks": {"scale.w": 1})", R"("tracks": {"scale": [[1, 0], [0, 1]]})", R"("tracks": {"scale": [1, 2]})",
          R"("tracks": {"scale": [[0, 1, "wobbly"]]})", R"("transitions": [{"to": "a", "when": "hit"}])",
          R"("behaviours": [{"type": "Animator"}])"}) {
        // Faults in the text itself, such as unknown keys, zero lengths or speeds, and keys out of
        // order, fail on loading instead of warning.
        EXPECT_THROW(Make(R"({"states": {"a": {)" + state + "}}}"), AssetError) << state;
    }
}

TEST_F(AnimatorTest, ClipPlayerFadesQueuesAndLeavesItsLastPose) {
    const auto player = Spawn<ClipPlayer>(R"({"ClipPlayer": {"clips": [
        {"name": "low", "loop": true, "tracks": {"position.x": 10}},
        {"name": "high", "length": 0.5, "tracks": {"position.x": 20}},
        {"name": "end", "length": 0.25, "tracks": {"position.x": 30}}]}})");
    EXPECT_FALSE(player->Play("missing"));
    player->Play("low");
    player->CrossFade("high", 0.5f);
    player->PlayQueued("end");
    std::vector<float> path;
    for (int i = 0; i < 4; ++i) {
        Step(1, 0.25f);
        path.push_back(player->GetTransform().LocalPosition().x);
    }
    // Here the fade time is in seconds: after 0.25 of 0.5 s the pose is at 15, then at 20 as
    // "high" ends. The queued clip follows, and its pose of 30 remains once nothing plays.
    EXPECT_THAT(path, ElementsAre(15, 20, 30, 30));
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace Korvel
