/*
 * Checks the components that show or sound something: animations, animator states, audio, effects,
 * lights, colour fades and labels. Each test plays a level written inline, sends signals to the
 * placed component, and then examines the engine object behind it or the values that reached a
 * probe. Numbers sent as indices arrive as floats and are cut to whole ones, so several tests send
 * fractions on purpose. Animator changes and fades need steps before they show.
 */
#include "components/presentation/animation_component.h"
#include "components/presentation/animator_state_component.h"
#include "components/presentation/audio_clip_player_component.h"
#include "components/presentation/effect_component.h"
#include "components/presentation/light_component.h"
#include "components/presentation/smooth_color_component.h"
#include "components/presentation/text_mesh_component.h"
#include "components/register_types.h"
#include "components/spawners/prefab_spawner_component.h"
#include "engine/animator/animator.h"
#include "engine/ui/text/text.h"
#include "support/level_test.h"

namespace Korvel::Core::Components {
namespace {

class PresentationTest : public Testing::LevelTest {
protected:
    PresentationTest() : LevelTest(RegisterComponentTypes) {}
};

TEST_F(PresentationTest, AnimationInputsPlaySequencesAndAnswerWithTheFirstDuration) {
    // Animation 0 is "idle", 2 s long and looping, and animation 1 is "hit", 0.5 s long. Sequence
    // 1 plays "hit" and then "idle", while sequence 0 is null.
    Play(R"([{"type": "Animation", "position": [1, 2, 3], "defaultAnimation": 0,
        "sequences": [null, {"animations": [1, 0]}],
        "animation": {"AnimatorAdapter": {"animator": ".", "animations": ["idle", "hit"]}, "Animator": {"controller":
            {"states": {"rest": {}, "idle": {"loop": true, "length": 2}, "hit": {"length": 0.5, "next": "rest"}}}}}}])");
    auto& component = Placed<AnimationComponentData>();
    const Animation::AAnimation& instance = *component.Instance();
    EXPECT_EQ(instance.GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(instance.IsPlaying(0, 0));

    // The answer is the length of the sequence's first animation, 0.5 s for "hit", not that of the
    // whole sequence.
    EXPECT_EQ(Send(component, 1), Value(0.5f));
    EXPECT_TRUE(instance.IsPlaying(0, 1));
    // 0.6 s is just longer than "hit", so the sequence must have gone on to "idle" and not to the
    // "rest" state that the controller names next.
    RunFor(0.6f);
    EXPECT_TRUE(instance.IsPlaying(0, 0));

    // 1.9 is cut to sequence 1; rounding would ask for sequence 2, which doesn't exist.
    EXPECT_EQ(Send(component, component.id_playSequence, 1.9f), Value(0.5f));
    EXPECT_EQ(Send(component, component.id_playAnimation, 0.0f), Value(2.0f));
    // Input 0 would play sequence 0, which is null, and that counts as out of range.
    EXPECT_THROW(Send(component, 0), std::out_of_range);
}

TEST_F(PresentationTest, AnAnimatorStatePlaysInAPartOfWhatAnotherComponentPlaced) {
    Play(R"({"sign": {"type": "PrefabSpawner", "res": {"children": {"Board": {"Animator": {"controller":
                {"states": {"rest": {}, "pop": {"length": 0.5}}}}}}}},
             "pop": {"type": "AnimatorState", "path": "Board", "state": "pop", "connections": "0 -> sign"},
             "lost": {"type": "AnimatorState", "path": "Nowhere", "state": "pop", "connections": "0 -> sign"}})");
    // The board is a child inside the spawned sign, so the state component has to follow its path
    // from the object it is connected to.
    const auto board = Placed<PrefabSpawnerData>().Instance()->Find("Board")->GetComponent<Animator>();
    Step();
    EXPECT_EQ(board->CurrentState().id, StateId("rest"));
    // Placed counts in level order: index 0 is "pop", and index 1 is "lost", whose path matches no
    // child.
    Send(Placed<AnimatorStateComponentData>(0), AnimatorStateComponentData::Play);
    // The requested state is read after a step, once the animator has had a chance to update.
    Step();
    EXPECT_EQ(board->CurrentState().id, StateId("pop"));
    EXPECT_NO_THROW(Send(Placed<AnimatorStateComponentData>(1), AnimatorStateComponentData::Play))
        << "A path that leads nowhere plays nothing.";
}

TEST_F(PresentationTest, AudioPlaysByIndexAndIgnoresUnknownOnes) {
    Play(
        R"([{"type": "AudioClipPlayer", "clips": ["sounds/battery_charge.wav", "sounds/battery_collect.wav"], "playOnStart": 1}])");
    auto& audio = Placed<AudioClipPlayerComponentData>();
    const auto source = player->GetTransform().Find("audio")->GetComponent<AudioSource>();
    // playOnStart is an index into the clips, so 1 selects the second one.
    EXPECT_EQ(source->clip, audio.clips[1]);

    Send(audio, audio.Stop);
    // There are two clips, so 2 lies just past the end and -1 before the start. Stopping first
    // makes it visible that neither starts the source again.
    Send(audio, 2);
    Send(audio, audio.PlayIndex, -1.0f);
    EXPECT_FALSE(source->IsPlaying());
    // 0.9 is cut to 0 and plays the first clip.
    Send(audio, audio.PlayIndex, 0.9f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->clip, audio.clips[0]);
}

TEST_F(PresentationTest, EffectSpawnsWhereItIsToldWithItsOwnScale) {
    Play(R"([{"type": "Effect", "scale": 2, "effect": {"reference":
        {"active": false, "BasicReusableItem": {"mainObject": "#Glow"}, "children": {"Glow": {}}}}}])");
    auto& effect = Placed<EffectComponentData>();
    // PlayAt answers with the spawned object's transform, so the caller can go on to place or
    // inspect it.
    const auto spawned = Send(effect, effect.PlayAt, Vector3(1, 2, 3)).AsRef<Transform>();
    EXPECT_EQ(spawned->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(spawned->LocalScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(effect.effect.HasItem());
    Send(effect, effect.Stop);
    // Stopping makes the item inactive but doesn't destroy it, which is why its transform can
    // still be used here.
    EXPECT_FALSE(spawned->GetComponent<AReusableItem>()->IsActive());
}

TEST_F(PresentationTest, LightKeepsItsNameWhenRecoloured) {
    Play(R"([{"kind": "Light", "type": "Spot", "spotAngle": 200, "color": "#ff0000"}])");
    auto& component = Placed<LightComponentData>();
    Send(component, component.SetColor, Color::Blue());
    Send(component, component.SwitchOff);

    // The name is built from the colour in the level, with the alpha added. Finding the light by
    // its old name after the change to blue proves that it wasn't renamed, so lookups by name keep
    // working.
    const auto light = player->GetTransform().Find("Light | Color: FF0000FF")->GetComponent<Light>();
    // The level asks for 200 degrees, and the angle is limited to 180.
    EXPECT_EQ(light->spotAngle, 180);
    EXPECT_EQ(light->color, Color::Blue());
    EXPECT_FALSE(light->Enabled());
}

TEST_F(PresentationTest, ANewColourFadesFromTheOneReached) {
    Play(R"({"fade": {"type": "SmoothColor", "smoothTime": 0.5, "fireOnAwake": true, "connections": "0 -> out.0"},
             "out": {"type": "Probe"}})");
    // Steps of 0.25 s cut the 0.5 s fade into two exact halves, so the colours can be compared
    // without a tolerance.
    Time::SetFixedDelta(0.25f);
    auto& fade = Placed<SmoothColorComponentData>();
    Step(1, 0.25f);
    Send(fade, 0, Color::Black());
    // White, sent on awake, is halfway to black after one step: gray.
    Step(1, 0.25f);
    Send(fade, 0, Color::Red());
    // The fade to red starts at the gray reached, not at black. Its first step gives (0.75, 0.25,
    // 0.25), its second red, and the third sends nothing more.
    Step(3, 0.25f);
    // With no smoothing time the new colour goes out at once, without a step.
    fade.smoothTime = 0;
    Send(fade, 0, Color::Blue());
    EXPECT_THAT(
        Placed<Testing::Probe>().Values<Color>(),
        testing::ElementsAre(Color::White(), Color::Gray(), Color(0.75f, 0.25f, 0.25f), Color::Red(), Color::Blue()));
}

TEST_F(PresentationTest, TextReachesEveryLabelAndColourOnlyTheMarkedOnes) {
    Play(R"([{"type": "TextMesh", "text": "one", "color": "#ff0000", "textMeshRes": {
        "TextMeshVisual": {"texts": [{"text": "#Back"}, {"text": "#Front", "updateColor": true}]},
        "children": {"Back": {"Text": {}}, "Front": {"Text": {}}}}}])");
    const auto labels = player->GetSceneObject().GetComponentsInChildren<UI::Text>();
    // "Back" isn't marked with updateColor and keeps its default white, while "Front" takes the
    // red from the level.
    EXPECT_EQ(labels.at(0)->color, Color::White());
    EXPECT_EQ(labels.at(1)->color, Color::Red());

    Send(Placed<TextMeshComponentData>(), 7, "two");
    // A number sent to input 0 must not replace the text, so both labels still read "two"
    // afterwards.
    Send(Placed<TextMeshComponentData>(), 0, 3.0f);
    for (const auto& label : labels) EXPECT_EQ(label->GetText(), "two");
}

}  // namespace
}  // namespace Korvel::Core::Components
