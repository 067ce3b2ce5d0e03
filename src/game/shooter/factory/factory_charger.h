#pragma once

#include <vector>

#include "engine/animator/state_id.h"
#include "engine/scene/behaviour.h"

namespace Korvel {
class Animator;
class ParticleEffect;
}  // namespace Korvel

namespace Korvel::Shooter {

/// One station of the charger rack, with a battery model for each level.
struct ChargerData {
    static void Describe(Fields<ChargerData>& fields);

    Ref<Transform> transformPoint;
    std::vector<Ref<SceneObject>> models;
    Ref<ParticleEffect> newChargerAddedEffect;
};

/// The rack on the factory gate that shows a battery for each group merged, one station after another. Filling its
/// last station empties it.
class FactoryCharger final : public Behaviour {
public:
    using ChargerData = Shooter::ChargerData;

    /// Seconds between the stations' sparkles.
    static constexpr float EffectInterval = 0.1f;

    static void Describe(Fields<FactoryCharger>& fields);

    void Init();
    /// Puts a battery of `level` on the next station.
    void Next(int level);
    void Clear();
    /// The next station to fill.
    int Current() const { return _current; }

private:
    Task PlayStationEffects();

    Ref<Animator> _animator;
    StateId _chargerShakeAnim;
    std::vector<ChargerData> _chargerStationPoints;
    int _current = 0;
};

}  // namespace Korvel::Shooter
