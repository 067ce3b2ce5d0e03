#pragma once

#include "engine/scene/component.h"

namespace Korvel {
class ParticleSystem;
class PathFollower;
}  // namespace Korvel

namespace Korvel::Shooter {

/// A spark that runs along a cable while the battery's laser powers it.
class BatteryParticle final : public Component {
public:
    float Speed() const;
    /// Never below 0.
    void SetSpeed(float speed);
    void Play();
    void Stop();

protected:
    void OnCreate() override;

private:
    Ref<ParticleSystem> _particle;
    Ref<PathFollower> _follower;
};

}  // namespace Korvel::Shooter
