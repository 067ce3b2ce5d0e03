#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Korvel {

/// Queues the scene's transient vibrations. Only the oldest pulses, ten times a second of real time, until it expires;
/// each pulses at least once.
class TransientVibrationModule final : public Behaviour {
public:
    static constexpr float VIBRATION_INTERVAL = 0.1f;

    struct PlayingEffect {
        std::uint64_t id;  ///< The instance id of the item that added it.
        float endTime;     ///< On the unscaled clock.
        float androidIntensity;
        float androidSharpness;
        float iosIntensity;
        float iosSharpness;
    };

    /// The scene's module, made if it has none.
    static TransientVibrationModule& Instance();

    /// An entry with this `id` is renewed, and keeps its place in the queue.
    void AddVibration(float androidIntensity, float androidSharpness, float iosIntensity, float iosSharpness,
                      float duration, std::uint64_t id);
    void RemoveVibration(std::uint64_t id);

protected:
    void OnFrame() override;

private:
    float _vibrationSmallCooldown = 0;    ///< No pulse is sent before this unscaled time.
    std::vector<PlayingEffect> _effects;  ///< Oldest first.
};

}  // namespace Korvel
