#pragma once

#include "engine/core/math/vector.h"

namespace Korvel::Platformer::Character {

/// One hit on a platformer character.
struct DamageData {
    DamageData() = default;
    DamageData(float damage, Vector3 position) : damage(damage), damagePosition(position) {}

    float damage = 0;                ///< Hit points to take.
    float poiseMultiplayer = 1;      ///< On the poise it drains; infinite always staggers.
    float knockbackMultiplayer = 1;  ///< On the knock-back speed.
    Vector3 damagePosition;          ///< Where it came from.
};

}  // namespace Korvel::Platformer::Character
