/*
 * Sets volumes through the audio control and compares what the mixer plays with what is saved in
 * the progress. A minimal context hands itself to the control once the game data is ready.
 * Restarting the world and booting again shows what was really stored.
 */
#include "effects/audio/audio_mixer_control.h"

#include "effects/register_types.h"
#include "engine/audio/audio_mixer.h"
#include "level/context/base_game_context.h"
#include "support/test_world.h"

namespace Korvel::Fx {
namespace {

/// A context that starts nothing but its audio control.
class BareContext final : public Core::BaseGameContextOf<Serialization::BaseGameProgress> {
protected:
    void OnGameDataReady(bool) override { audioControl->Initialize(*this); }
};

class Volumes : public Testing::WorldTest {
protected:
    Volumes() : WorldTest(RegisterEffectTypes) {}

    void Boot(const std::string& path = "audio/volumes") {
        control = Assets().Load<AudioMixerControl>(path);
        context = SceneObject::Create("context").AddComponent<BareContext>();
        // Set before the step, since the context uses it as soon as its data is ready.
        context->audioControl = control;
        Step();
    }
    void Reboot() {
        Restart();
        Boot();
    }
    // -1 stands for a key that was never saved, as no linear volume is negative.
    float Saved(const std::string& key) const { return context->BaseGameProgressValue().GetFloat(key, -1); }
    static float Applied(const std::string& name) { return *Assets().Load<AudioMixer>("audio/mixer")->GetFloat(name); }

    Ref<AudioMixerControl> control;
    Ref<BareContext> context;
};

TEST_F(Volumes, StartFullAndComeBackUnchangedAfterARestart) {
    Boot();
    EXPECT_EQ(Saved("audio:Music"), 1);
    control->SetMusic(0.5f);
    control->SetFX(0);

    Reboot();

    // The decibels fit 20 * log10(0.0001 + 0.9999 * linear): 0 gives -80 rather than minus
    // infinity, and 0.5 gives -6.0197. A plain log of 0.5 would be -6.0206, outside the tolerance.
    for (const auto& [name, linear, decibels] :
         {std::tuple{"Music", 0.5f, -6.0197f}, {"FX", 0.0f, -80.0f}, {"Master", 1.0f, 0.0f}}) {
        EXPECT_EQ(Saved(std::string("audio:") + name), linear) << name;
        EXPECT_NEAR(Applied(name), decibels, 0.0001f) << name;
    }
}

TEST_F(Volumes, RawValuesAskForNoSaveAndOthersWaitForAutoSave) {
    Boot();
    control->SetMasterRaw(-20);
    EXPECT_EQ(Applied("Master"), -20);
    EXPECT_EQ(Saved("audio:Master"), 1);

    control->SetAutoSave(false);
    control->SetMusic(0.5f);
    EXPECT_EQ(Saved("audio:Music"), 1);
    // Turning it on again is enough for the waiting change to survive the restart; the volume
    // isn't set a second time.
    control->SetAutoSave(true);
    Reboot();
    EXPECT_EQ(control->Music(), 0.5f);
}

TEST_F(Volumes, AReferencedMixerCatchesUpWhenItArrives) {
    Boot(AddText(R"({"type": "AudioMixerControl", "referencedMixers": ["audio/mixer"]})"));
    // The mixer isn't there yet, so the control has to remember this value and apply it on
    // arrival.
    control->SetFXRaw(-10);
    EXPECT_FALSE(control->IsLoaded());

    Step();
    control->SetMusicRaw(-30);

    EXPECT_TRUE(control->IsLoaded());
    EXPECT_EQ(Applied("FX"), -10);
    EXPECT_EQ(Applied("Music"), -30);
}

}  // namespace
}  // namespace Korvel::Fx
