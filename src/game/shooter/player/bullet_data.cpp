/*
 * Holds a gun's bullet values and keeps each at or above its floor, so callers can add a negative
 * upgrade without checking the result.
 */
#include "game/shooter/player/bullet_data.h"

#include <algorithm>

#include "engine/core/fields/fields.h"
#include "game/shooter/player/upgrade_types.h"

namespace Korvel::Shooter {

void IncrementValue::Describe(Fields<IncrementValue>& fields) {
    fields.Add("index", &IncrementValue::index).Add("value", &IncrementValue::value);
}

void BulletData::Describe(Fields<BulletData>& fields) {
    fields.Add("_damage", &BulletData::_damage)
        .Add("_lifetime", &BulletData::_lifetime)
        .Add("_speed", &BulletData::_speed);
}

// Authored values may lie below the floors too, so reading clamps as well as writing.
float BulletData::Damage() const {
    return std::max(_damage, MinDamage);
}
void BulletData::SetDamage(float value) {
    // The clamped value is what gets stored, so a loss below the floor is not owed later: 3 with
    // -5 stores 1, and +2 then gives 3.
    _damage = std::max(value, MinDamage);
}
float BulletData::Lifetime() const {
    return std::max(_lifetime, MinLifetime);
}
void BulletData::SetLifetime(float value) {
    _lifetime = std::max(value, MinLifetime);
}
float BulletData::Speed() const {
    return std::max(_speed, MinSpeed);
}
void BulletData::SetSpeed(float value) {
    _speed = std::max(value, MinSpeed);
}

}  // namespace Korvel::Shooter
