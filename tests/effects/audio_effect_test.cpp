/*
 * Plays sound effects on a recording device and compares the clips that were started. An effect
 * plays a start clip, loops a cycle clip until it is stopped and then plays an end clip; it is
 * active for as long as this lasts. The limited kind also asks a cache whether a sound of a like
 * name started a short while ago.
 */
#include "effects/audio/audio_effect.h"

#include <set>

#include "effects/register_types.h"
#include "foundation/reuse/reusable_cache.h"
#include "support/recording_devices.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using testing::ElementsAre;

class AudioEffects : public Testing::WorldTest {
protected:
    AudioEffects() : WorldTest(RegisterEffectTypes) {}

    // The fields are pasted in without braces of their own, after an audio source on the same
    // object with volume 0.5.
    Ref<AAudioEffect> Effect(std::string_view type, std::string_view fields, std::string_view name = "Sound") {
        return Spawn<AAudioEffect>(
            fmt::format(R"({{"name": "{}", "AudioSource": {{"volume": 0.5}}, "{}": {{"audioSource": ".", {}}}}})", name,
                        type, fields));
    }
    static ReusableCache& NewCache() { return SceneObject::Create("cache").AddComponent<ReusableCache>(); }

    Testing::RecordingSoundDevice& device = Testing::RecordingSoundDevice::Install();
};

TEST_F(AudioEffects, ASoundStartsLoopsUntilStoppedAndEnds) {
    const std::tuple<const char*, const char*, float> forms[] = {
        {"AudioEffect",
         R"("startClips": ["sounds/click.wav"], "cycleClips": ["sounds/laser.wav"], "endClips": ["sounds/hit.wav"])",
         0.5f},
        {"DeprectedAudioEffect",
         R"("startClip": "sounds/click.wav", "cycleClip": "sounds/laser.wav", "endClip": "sounds/hit.wav")", 1.0f}};
    for (const auto& [type, clips, volume] : forms) {
        SCOPED_TRACE(type);
        // Both forms play on the same device, so the first one's clips have to go.
        device.played.clear();
        const Ref<AAudioEffect> effect = Effect(type, clips);
        Step(2);
        EXPECT_FALSE(effect->IsActive());

        // Play overwrites this: one form goes back to the source's 0.5, the other to full volume.
        effect->SetVolume(0.1f);
        effect->Play();
        EXPECT_EQ(effect->Volume(), volume);
        RunFor(2);
        effect->Stop();
        // Still active because the end clip is playing; a short while later that is over too.
        EXPECT_TRUE(effect->IsActive());
        RunFor(0.2f);
        EXPECT_FALSE(effect->IsActive());

        effect->Play();
        // Ends without the end clip, which is why the list closes with "click" and not with "hit".
        effect->StopImmediately();
        Step(2);
        EXPECT_THAT(device.played, ElementsAre("click", "laser looping", "hit", "click"));
    }
}

TEST_F(AudioEffects, ClipsArePickedAtRandomAndAnEmptyListIsSilence) {
    const Ref<AAudioEffect> effect = Effect("AudioEffect", R"("startClips": ["sounds/click.wav", "sounds/hit.wav"])");
    // With even odds, 40 picks would miss one of the two clips about once in 2^39 runs.
    for (int i = 0; i < 40; ++i) effect->Play();
    EXPECT_THAT(std::set(device.played.begin(), device.played.end()), ElementsAre("click", "hit"));

    // There is no end clip to wait for, so the effect ends at once.
    effect->Stop();
    EXPECT_FALSE(effect->IsActive());
}

TEST_F(AudioEffects, ALimitedSoundWaitsForItsLikeOnTheSameCache) {
    // A new effect for each call: what holds a sound back must come from the cache and not from
    // the instance.
    const auto plays = [&](std::string_view name, const Ref<ReusableCache>& cache) {
        const auto effect = Effect("LimitedAudioEffect", R"("startClips": ["sounds/coin.wav"])", name);
        effect->Play(cache);
        return effect->IsActive();
    };
    ReusableCache& cache = NewCache();

    EXPECT_TRUE(plays("a very long name 1234", cache));
    // Without spaces both names begin with "averylongname123". The next name has 15 characters and
    // so is a different one.
    EXPECT_FALSE(plays("averylongname123 tail", cache)) << "The first 16 characters agree, spaces aside.";
    EXPECT_TRUE(plays("averylongname12", cache));
    EXPECT_TRUE(plays("a very long name 1234", NewCache()));
    // Without a cache there is no limit.
    EXPECT_TRUE(plays("a very long name 1234", nullptr));

    RunFor(0.15f);
    EXPECT_FALSE(plays("a very long name 1234", cache));
    // This is 0.25 seconds after the start that counted but just 0.1 after the one held back.
    RunFor(0.1f);
    EXPECT_TRUE(plays("a very long name 1234", cache)) << "A start that was held back doesn't count.";
}

}  // namespace
}  // namespace Korvel
