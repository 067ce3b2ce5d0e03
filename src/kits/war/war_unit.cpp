/*
 * Works out how much an area hit hurts and deals it. `DoSplashDamage` gathers colliders around the
 * centre, keeps the damagable enemies, scales the damage through `TryCalculateRate` and passes
 * each hit to the attacker's `DoDamage`. The colliders pass through one shared buffer, which is
 * emptied at the end.
 */
#include "kits/war/war_unit.h"

#include <array>

#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/scene/scene_object.h"
#include "kits/war/war_manager_component.h"

namespace Korvel::War {

void SplashSettings::Describe(Fields<SplashSettings>& fields) {
    fields.Add("radius", &SplashSettings::radius).Add("minDamageRate", &SplashSettings::minDamageRate);
}

bool SplashSettings::TryCalculateRate(float distance, float& rate) const {
    // Also catches a radius of 0, so the division below never has a zero divisor.
    if (distance >= radius) {
        rate = 0;
        return false;
    }
    // Falls linearly from 1 to `minDamageRate`: with radius 4 and a minimum of 0.25, distance 2
    // gives 0.25 + 0.5 * 0.75 = 0.625.
    rate = minDamageRate + (1 - distance / radius) * (1 - minDamageRate);
    return true;
}

namespace DamagableExtensions {

Vector3 GetPosition(const IDamagable& unit) {
    return unit.GetCollider()->GetTransform().Position();
}

float GetDistanceSquared(const IDamagable& a, const IDamagable& b) {
    const Collider& own = *a.GetCollider();
    const Collider& other = *b.GetCollider();
    // `p` is the point of `a` nearest to the other's transform position, and `q` the point of `b`
    // nearest to `p`.
    const Vector3 p = own.ClosestPoint(other.GetTransform().Position());
    const Vector3 q = other.ClosestPoint(p);
    return (p - q).SqrMagnitude();
}

}  // namespace DamagableExtensions

namespace IWarUnitExtensions {
namespace {

/// Shared by every splash; cleared after each.
std::array<Ref<Collider>, 64> s_splashBuffer;

}  // namespace

void DoSplashDamage(IWarUnit& attacker, float damage, Vector3 center, const SplashSettings& splashSettings, int team,
                    const IDamagable* characterIgnore) {
    const int found = Physics3D::OverlapSphere(center, splashSettings.radius, s_splashBuffer, {.triggers = false});
    const Ref<WarManagerComponentData> manager = attacker.WarManager();
    const std::span hits(s_splashBuffer.data(), static_cast<std::size_t>(found));
    for (const Ref<Collider>& collider : hits) {
        if (!collider || !collider->GetSceneObject().HasTag("Damagable")) continue;
        const Ref<IDamagable> unit = collider->GetComponent<IDamagable>();
        if (!unit || unit.Get() == characterIgnore || !manager || !manager->IsEnemy(team, unit->Team())) continue;
        float rate = 0;
        // Distance runs to the unit's transform position, not its surface, so a unit whose
        // collider reaches into the sphere is still spared when that position is at the radius or
        // beyond.
        if (!splashSettings.TryCalculateRate(Vector3::Distance(center, DamagableExtensions::GetPosition(*unit)), rate))
            continue;
        attacker.DoDamage(team, *unit, DamageData(Ref<IWarUnit>(&attacker), rate * damage, false));
    }
    // The buffer is static, so references left in it would keep colliders alive until a later
    // splash overwrote them.
    std::ranges::fill(hits, nullptr);
}

}  // namespace IWarUnitExtensions
}  // namespace Korvel::War
