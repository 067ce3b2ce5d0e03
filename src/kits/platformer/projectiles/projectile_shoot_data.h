#pragma once

#include <string>

#include "engine/core/fields/fields.h"

namespace Korvel::Platformer {

/// How a ranged attack launches: the launch velocity that reaches a target point with a given speed or angle. The
/// gravity is signed, negative downwards; angles are in degrees in the fields and radians in the arguments.
struct ProjectileShootData {
    enum class AimMode {
        ReduceAngleChooseSlower = 0,
        ReduceAngleChooseFaster = 1,
        ReduceSpeed = 2,
        FixedValues = 3,
        RelativeHeight = 4,
    };
    struct Results {
        std::string ToString() const;

        float r1 = 0;
        float r2 = 0;
    };

    static void Describe(Fields<ProjectileShootData>& fields);

    /// For a shooter facing left, the target and the result are mirrored.
    bool TryCalculatingVelocity(Vector3& velocity, float gravity, Vector3 target, bool facingLeft, bool clamp) const;
    /// Fails for a target behind the shooter.
    bool TryCalculatingVelocity(Vector3& velocity, float gravity, Vector3 target, bool clamp) const;

    /// The flat and the steep launch angle; NaN when out of reach.
    static Results CalculateProjectileAngles(float speed, float gravity, Vector2 target);
    bool TryCalculateProjectileAngle(float speed, float gravity, Vector2 target, bool faster, float& result,
                                     bool clamp) const;
    static Vector2 CalculateProjectileVelocity(float angle, float gravity, Vector2 target);
    static Vector3 CalculateProjectileVelocity(float angle, float gravity, Vector3 target);
    bool TryCalculateProjectileSpeed(float angle, float gravity, Vector3 target, Vector3& result, bool clamp) const;
    static Vector3 CalculateVelocityForRelativeHeight(float gravity, Vector2 target, float relativeHeight, float& time);
    static bool TryCalculateRelativeHeight(float maxSpeed, float gravity, Vector2 target, float angle,
                                           float relativeHeight, Vector3& result, bool clamp);
    static Vector3 ToVelocity(float speed, float angle);
    /// False, moving the value onto the bound it passed, when it is outside.
    static bool Inside(float& value, float min, float max);

    float speed = 0;       ///< The launch speed, or the largest.
    float angle = 0;       ///< Degrees: the launch angle, or the largest.
    float reduceRate = 0;  ///< The lower bound as a fraction of the largest; the apex height for a relative height.
    AimMode aimMode = AimMode::ReduceAngleChooseSlower;
};

}  // namespace Korvel::Platformer
