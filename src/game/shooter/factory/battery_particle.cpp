/*
 * Passes calls on to the particle system and path follower that OnCreate finds on the same object;
 * without one of them, the calls meant for it do nothing, and a missing follower reads as speed 0.
 */
#include "game/shooter/factory/battery_particle.h"

#include <algorithm>

#include "engine/render/particles/particle_system.h"
#include "engine/tween/path_follower.h"

namespace Korvel::Shooter {

float BatteryParticle::Speed() const {
    return _follower ? _follower->speed : 0.0f;
}

void BatteryParticle::SetSpeed(float speed) {
    if (_follower) _follower->speed = std::max(speed, 0.0f);
}

void BatteryParticle::Play() {
    if (_particle) _particle->Play();
}

void BatteryParticle::Stop() {
    if (_particle) _particle->Stop();
}

void BatteryParticle::OnCreate() {
    _particle = GetComponent<ParticleSystem>();
    _follower = GetComponent<PathFollower>();
}

}  // namespace Korvel::Shooter
