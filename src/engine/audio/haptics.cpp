/*
 * Plays every effect as a list of timed pulses. The public methods that start one lead to `Play`,
 * which replaces the list, restarts its clock and sends what is due at once; `SendDuePulses` sends
 * the rest from the `Effects` phase. Time runs on without a device, and the pulses are then
 * dropped as they fall due.
 */
#include "engine/audio/haptics.h"

#include <algorithm>

#include "engine/core/fields/text_node.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Korvel {
namespace {

std::vector<HapticPulse> PulsesOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {{0, 0.02f, 0.3f, 0.9f}};
        // The second pulse starts at 0.1, which leaves a gap of 0.06 seconds after the first has
        // ended at 0.04.
        case HapticPreset::Success: return {{0, 0.04f, 0.4f, 0.6f}, {0.1f, 0.08f, 0.9f, 0.7f}};
        case HapticPreset::Warning: return {{0, 0.08f, 0.9f, 0.5f}, {0.16f, 0.05f, 0.5f, 0.5f}};
        case HapticPreset::Failure: return {{0, 0.05f, 0.6f, 0.4f}, {0.1f, 0.05f, 0.6f, 0.4f}, {0.2f, 0.14f, 1, 0.2f}};
        case HapticPreset::Light: return {{0, 0.04f, 0.3f, 0.6f}};
        case HapticPreset::Medium: return {{0, 0.06f, 0.6f, 0.5f}};
        case HapticPreset::Heavy: return {{0, 0.1f, 1, 0.3f}};
        case HapticPreset::Rigid: return {{0, 0.03f, 1, 1}};
        case HapticPreset::Soft: return {{0, 0.1f, 0.35f, 0}};
        case HapticPreset::None: break;
    }
    return {};
}

}  // namespace

void HapticPulse::Describe(Fields<HapticPulse>& fields) {
    fields.Add("start", &HapticPulse::start)
        .Add("seconds", &HapticPulse::seconds)
        .Add("intensity", &HapticPulse::intensity)
        .Add("sharpness", &HapticPulse::sharpness)
        .ReadWith([](HapticPulse& pulse, const TextNode& text) { text.ReadTuple(pulse); });
}

void HapticPattern::Describe(Fields<HapticPattern>& fields) {
    fields.Add("pulses", &HapticPattern::pulses);
}

Haptics::Haptics() {
    World::On(FramePhase::Effects, Bind(this, &Haptics::SendDuePulses));
}

void Haptics::PlayPreset(HapticPreset preset) {
    // `None` leaves the current effect alone; playing its empty list would drop the pulses still
    // waiting.
    if (preset != HapticPreset::None) Play(PulsesOf(preset));
}

void Haptics::PlayTransient(float intensity, float sharpness) {
    constexpr float TapSeconds = 0.04f;
    Play({{0, TapSeconds, intensity, sharpness}});
}

void Haptics::StartContinuous(float intensity, float sharpness, float seconds) {
    Play({{0, seconds, intensity, sharpness}});
    // Must follow `Play`, which sets this to 0 for every new effect.
    _continuousEndTime = Time::UnscaledNow() + seconds;
}

// Starts anew for the time left, so the end stays put: 2 seconds updated after 0.5 go on for 1.5.
void Haptics::UpdateContinuous(float intensity, float sharpness) {
    const float remaining = _continuousEndTime - Time::UnscaledNow();
    if (remaining > 0) StartContinuous(intensity, sharpness, remaining);
}

// Once another effect has replaced the continuous one, its end time is 0 and this leaves the new
// effect alone.
void Haptics::StopContinuous() {
    if (_continuousEndTime > Time::UnscaledNow()) StopAll();
}

void Haptics::PlayPattern(const HapticPattern& pattern, HapticPreset fallback) {
    if (device && !device->PlaysPatterns()) {
        PlayPreset(fallback);
    } else {
        Play(pattern.pulses);
    }
}

void Haptics::StopAll() {
    // The empty list drops the waiting pulses; the one already sent would run on, so the device is
    // stopped too.
    Play({});
    if (device) device->Stop();
}

void Haptics::Play(std::vector<HapticPulse> pulses) {
    _waiting = std::move(pulses);
    // Stable, so that pulses with the same start are sent in the order given and the last of them
    // is the one felt.
    std::ranges::stable_sort(_waiting, {}, &HapticPulse::start);
    _startTime = Time::UnscaledNow();
    _continuousEndTime = 0;
    SendDuePulses();
}

void Haptics::SendDuePulses() {
    // A long frame can make several pulses due. With starts of 0.1 and 0.2 and 0.25 seconds gone,
    // both are sent, and the later replaces the earlier.
    while (!_waiting.empty() && _waiting.front().start <= Time::UnscaledNow() - _startTime) {
        const HapticPulse pulse = _waiting.front();
        _waiting.erase(_waiting.begin());
        if (device) device->Vibrate(pulse.intensity, pulse.sharpness, pulse.seconds);
    }
}

}  // namespace Korvel
