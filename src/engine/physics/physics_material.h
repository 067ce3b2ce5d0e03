#pragma once

#include "engine/assets/asset.h"

namespace Korvel {

/// How a collider's surface grips and bounces, in 2D and 3D alike. Two surfaces meet with the geometric mean of their
/// frictions and the greater of their bouncinesses.
class PhysicsMaterial final : public Asset {
public:
    static constexpr float DefaultFriction = 0.5f;

    static void Describe(Fields<PhysicsMaterial>& fields);

    float friction = DefaultFriction;
    float bounciness = 0.0f;  ///< The share of the closing speed that is given back.
};

}  // namespace Korvel
