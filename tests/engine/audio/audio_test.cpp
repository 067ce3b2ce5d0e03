/*
 * Checks sound playback and haptic vibration, mostly by reading what recording devices were told.
 * The sound tests share a source with a clip and a mixer, and install a device only where they
 * examine its record; the haptic tests have one from the start. Step and RunFor advance time, so
 * the expected results follow from comparing the time passed with the lengths of clips, pulses and
 * vibrations.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "support/recording_devices.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Audio : public Testing::WorldTest {
protected:
    Audio() {
        source.clip = Assets().Load<AudioClip>("sounds/whoosh.wav");
        source.mixer = Assets().Load<AudioMixer>("audio/mixer");
    }

    // This initializer runs before the constructor's body, which already uses the source.
    AudioSource& source = SceneObject::Create("source").AddComponent<AudioSource>();
};

TEST_F(Audio, PlayingFollowsTheClipOnRealTimeWithoutADevice) {
    EXPECT_NEAR(source.clip->Length(), 0.4f, 0.001f);
    // Stopping scaled time shows that playback follows real time instead.
    Time::SetScale(0);
    source.Play();
    // Three steps make 0.375 s, just short of the 0.4 s clip; the fourth reaches 0.5 s and ends
    // it.
    Step(3, 0.125f);
    EXPECT_TRUE(source.IsPlaying());
    Step(1, 0.125f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ALoopLastsUntilItsSourceIsHidden) {
    const auto& device = Testing::RecordingSoundDevice::Install();
    source.loop = true;
    source.Play();
    // Two seconds are about five lengths of the clip, so only looping can keep it playing.
    RunFor(2);
    EXPECT_TRUE(source.IsPlaying());

    source.GetSceneObject().SetActive(false);
    // Playing on a hidden object must do nothing, so the device still has a single entry in its
    // list.
    source.Play();

    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(device.played, ElementsAre("whoosh looping"));
    EXPECT_THAT(device.gains, IsEmpty());
}

TEST_F(Audio, VolumeGroupAndMasterMultiplyWhileItPlays) {
    const auto& device = Testing::RecordingSoundDevice::Install();
    source.volume = 0.5f;
    source.Play();
    EXPECT_EQ(device.gains.at(1), 0.5f);

    // -20 decibels is a factor of 0.1. The source's volume of 0.5 is multiplied by FX and by
    // Master, giving 0.005; Music is lowered too but must not count. An unknown group is reported
    // by false.
    for (const char* group : {"Master", "FX", "Music"}) EXPECT_TRUE(source.mixer->SetFloat(group, -20));
    EXPECT_FALSE(source.mixer->SetFloat("Voices", -20));
    Step();
    EXPECT_FLOAT_EQ(device.gains.at(1), 0.005f);

    source.mixer->SetFloat("FX", AudioMixer::Silence);
    Step();
    EXPECT_EQ(device.gains.at(1), 0);
}

TEST_F(Audio, WhatIsNoWavFileIsRefused) {
    // The last case cuts a valid file off after 30 bytes, within its header.
    for (const std::string& bytes : {std::string(), std::string("RIFF"), source.clip->Wav().substr(0, 30)}) {
        EXPECT_THROW(AudioClip{bytes}, std::invalid_argument);
    }
}

class HapticsTest : public Testing::WorldTest {
protected:
    Haptics& haptics = World::Get<Haptics>();
    Testing::RecordingHapticDevice& device = Testing::RecordingHapticDevice::Install();
};

TEST_F(HapticsTest, APatternPlaysInTimeUntilStoppedOrFallsBack) {
    // A pulse starts at its first number and has its third as intensity. The list is out of order
    // on purpose: playback gives 0.25 at 0 s and 0.5 at 0.5 s.
    const auto pattern = LoadText<HapticPattern>(
        R"({"type": "HapticPattern", "pulses": [[0.5, 0.1, 0.5], [0, 0.1, 0.25], [1, 0.1, 0.75]]})");
    haptics.PlayPattern(*pattern, HapticPreset::Heavy);
    RunFor(0.4f);
    EXPECT_THAT(device.intensities, ElementsAre(0.25f));
    RunFor(0.2f);
    // Stopping at 0.6 s cancels the pulse due at 1 s, so 0.75 never appears.
    haptics.StopAll();
    RunFor(1);

    // A device that cannot play patterns gets the preset instead, which adds the final 1.
    device.playsPatterns = false;
    haptics.PlayPattern(*pattern, HapticPreset::Heavy);

    EXPECT_THAT(device.intensities, ElementsAre(0.25f, 0.5f, 1));
}

TEST_F(HapticsTest, AContinuousVibrationCanBeChangedAndStoppedOnlyWhileItLasts) {
    haptics.StartContinuous(0.25f, 0, 1);
    RunFor(0.8f);
    haptics.UpdateContinuous(0.5f, 0);
    // This brings the total to 1.1 s, past the vibration's one second. The update and the stop
    // that follow must therefore not reach the device.
    RunFor(0.3f);
    haptics.UpdateContinuous(1, 0);
    haptics.StopContinuous();
    EXPECT_THAT(device.intensities, ElementsAre(0.25f, 0.5f));
    EXPECT_EQ(device.stops, 0);

    haptics.StartContinuous(1, 0, 1);
    haptics.StopContinuous();
    EXPECT_EQ(device.stops, 1);
}

}  // namespace
}  // namespace Korvel
