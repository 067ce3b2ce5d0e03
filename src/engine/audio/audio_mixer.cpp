/*
 * Looks up volumes by name and turns them from decibels into factors on the amplitude.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace Korvel {

void AudioMixer::Describe(Fields<AudioMixer>& fields) {
    fields.Add("_parameters", &AudioMixer::_parameters).Add("_master", &AudioMixer::_master);
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    float* parameter = _parameters.Find(name);
    if (parameter) *parameter = decibels;
    return parameter != nullptr;
}

std::optional<float> AudioMixer::GetFloat(const std::string& name) const {
    const float* parameter = _parameters.Find(name);
    return parameter ? std::optional(*parameter) : std::nullopt;
}

// The master is not applied to itself: at -20 dB it gives 0.1, and another group at -20 dB gives
// 0.1 * 0.1 = 0.01.
float AudioMixer::Gain(const std::string& group) const {
    return OwnGain(_master) * (group == _master ? 1 : OwnGain(group));
}

// A missing group counts as 0 dB, a factor of 1. At `Silence` the result is exactly 0 and not the
// 0.0001 of the formula.
float AudioMixer::OwnGain(const std::string& group) const {
    const float decibels = GetFloat(group).value_or(0);
    return decibels > Silence ? std::pow(10.0f, decibels / 20) : 0;
}

}  // namespace Korvel
