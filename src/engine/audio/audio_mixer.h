#pragma once

#include <optional>
#include <string>

#include "engine/assets/asset.h"

namespace Korvel {

/// Named volumes in decibels, one for each group of sounds. Every group also passes through the master group.
class AudioMixer final : public Asset {
public:
    static void Describe(Fields<AudioMixer>& fields);

    /// At and below this many decibels a group is off.
    static constexpr float Silence = -80;

    /// False, and nothing changes, when there is no such parameter.
    bool SetFloat(const std::string& name, float decibels);
    std::optional<float> GetFloat(const std::string& name) const;

    /// The factor on the amplitude of a sound in `group`. A group that the mixer lacks gets the master's alone.
    float Gain(const std::string& group) const;

private:
    float OwnGain(const std::string& group) const;

    OrderedMap<std::string, float> _parameters;
    std::string _master = "Master";
};

}  // namespace Korvel
