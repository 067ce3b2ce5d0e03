/*
 * Stores poise as a value plus the physics time it was set, and adds the recovery since then on
 * reading, so nothing has to update it each step.
 */
#include "kits/platformer/character/poise.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Korvel::Platformer::Character {

void Poise::Describe(Fields<Poise>& fields) {
    fields.Add("_max", &Poise::_max);
}

void Poise::Reset(float recoverRate) {
    _revocerRate = recoverRate;
    SetCurrent(_max);
}

void Poise::SetCurrent(float value) {
    _current = std::max(value, 0.0f);
    _lastSetTime = Time::FixedNow();
}

float Poise::GetCurrent() const {
    return std::min(_current + _revocerRate * (Time::FixedNow() - _lastSetTime), _max);
}

bool Poise::DecreasePoise(float amount) {
    SetCurrent(GetCurrent() - amount);
    // The exact comparison works because SetCurrent clamps at 0, even for infinite drain.
    if (_current != 0) return false;
    SetCurrent(_max);
    return true;
}

}  // namespace Korvel::Platformer::Character
