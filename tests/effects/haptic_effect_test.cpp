/*
 * Plays haptic effects against a recording device and checks what was felt and how often the
 * device was told to stop. The fixture builds effects from JSON snippets, lets simulated time run,
 * then takes the recorded intensities, so an expectation covers the time since the previous
 * reading. Tests go through the reusable effects, except the last, which drives the shared
 * continuous manager directly.
 */
#include "effects/haptics/advanced_haptic_effect.h"
#include "effects/register_types.h"
#include "support/recording_devices.h"
#include "support/test_world.h"

namespace Korvel::HapticsSupport {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HapticEffects : public Testing::WorldTest {
protected:
    // The base class and the `device` member are set up before this body runs, so the recorder is
    // installed by the time the clock moves.
    HapticEffects() : WorldTest(RegisterEffectTypes) { RunFor(1); }

    Ref<AReusableItem> Advanced(std::string_view settings) {
        // fmt turns doubled braces into single ones, so `settings` lands inside the
        // AndroidVibrationType object and must be bare key-value pairs.
        return Spawn<AReusableItem>(
            fmt::format(R"({{"AdvancedHapticEffect": {{"AndroidVibrationType": {{{}}}}}}})", settings));
    }
    /// The intensities felt since the last call, up to `seconds` from now.
    std::vector<float> FeltWithin(float seconds) {
        RunFor(seconds, 0.02f);
        return std::exchange(device.intensities, {});
    }

    Testing::RecordingHapticDevice& device = Testing::RecordingHapticDevice::Install();
};

TEST_F(HapticEffects, PresetsAndPatternsPlayAtOnceAndOnlyStopImmediately) {
    const std::pair<Ref<AReusableItem>, std::vector<float>> cases[] = {
        {Spawn<AReusableItem>(R"({"BasicHapticEffect": {"hapticType": "Heavy"}})"), {1}},
        {Advanced(R"("presetHapticType": "Medium")"), {0.6f}},
        {Advanced(R"("hapticType": "Advanced", "hapticPattern": {"pulses": [[0, 0.1, 0.25]]})"), {0.25f}},
        {Advanced(R"("hapticType": "Advanced")"), {}}};
    for (const auto& [effect, felt] : cases) {
        // The recorder is shared by the four cases, so the count of the previous one has to go.
        device.stops = 0;
        effect->Play();
        EXPECT_FALSE(effect->IsActive());
        EXPECT_EQ(FeltWithin(0), felt);
        effect->Stop();
        EXPECT_EQ(device.stops, 0);
        effect->StopImmediately();
        EXPECT_EQ(device.stops, 1);
    }
}

TEST_F(HapticEffects, TransientVibrationsTakeTurnsAndEachIsFeltOnce) {
    const auto first = Advanced(R"("hapticType": "Transient", "intensity": 0.25, "duration": 0.18)");
    const auto second = Advanced(R"("hapticType": "Transient", "intensity": 0.5)");
    const auto withdrawn = Advanced(R"("hapticType": "Transient", "intensity": 1)");
    for (const auto& effect : {first, withdrawn, second, first}) effect->Play();
    withdrawn->Stop();
    // `first` is queued again behind `second`, yet no 0.25 follows the 0.5, and the missing 1
    // shows that Stop withdrew a vibration still waiting its turn.
    EXPECT_THAT(FeltWithin(1), ElementsAre(0.25f, 0.25f, 0.25f, 0.5f));

    second->Play();
    EXPECT_THAT(FeltWithin(1), ElementsAre(0.5f));
}

TEST_F(HapticEffects, AContinuousVibrationRegistersOnceAndAnyStopEndsAll) {
    const char* settings = R"("hapticType": "Continuous", "presetHapticType": "Heavy", "duration": 0.3)";
    const auto first = Advanced(settings), second = Advanced(settings);
    first->Play();
    first->Play();
    EXPECT_EQ(FeltWithin(1).size(), 3u);

    first->Stop();
    first->Play();
    second->Play();
    // One play of 0.3 s gave three pulses above, so a fourth needs the second effect's time added
    // to the first's.
    EXPECT_EQ(FeltWithin(0.44f).size(), 4u) << "The durations add up, and the pulses come no faster.";
    second->SetEnabled(false);
    EXPECT_THAT(FeltWithin(1), IsEmpty());
}

TEST_F(HapticEffects, TheSharedContinuousVibrationStopsWithItsLastPlayer) {
    ContinuousEffectManager manager;
    manager.Play(0.25f, 0, 1, HapticPreset::None);
    manager.Play(0.5f, 0, 9, HapticPreset::None);
    EXPECT_THAT(FeltWithin(0.1f), ElementsAre(0.25f, 0.5f));

    // Two plays need two stops: the first leaves the device running for the other player, the
    // second reaches it.
    manager.Stop();
    EXPECT_EQ(device.stops, 0);
    manager.Stop();
    EXPECT_EQ(device.stops, 1);
    EXPECT_FALSE(manager.IsPlaying());
}

}  // namespace
}  // namespace Korvel::HapticsSupport
