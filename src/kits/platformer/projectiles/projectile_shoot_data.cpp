/*
 * Solves how a shot must leave the origin under constant gravity to pass through a target point.
 * TryCalculatingVelocity picks a solver by aim mode; the static functions hold the bare
 * ballistics, and the Try functions fit the answers to the limits in the fields. With `clamp`, an
 * answer outside the limits is moved onto them, so the shot may miss; without it the call returns
 * false.
 */
#include "kits/platformer/projectiles/projectile_shoot_data.h"

#include <cmath>

#include <fmt/format.h>

namespace Korvel::Platformer {

std::string ProjectileShootData::Results::ToString() const {
    return fmt::format("({}, {})", r1, r2);
}

void ProjectileShootData::Describe(Fields<ProjectileShootData>& fields) {
    fields.Add("speed", &ProjectileShootData::speed)
        .Add("angle", &ProjectileShootData::angle)
        .Add("reduceRate", &ProjectileShootData::reduceRate)
        .Add("aimMode", &ProjectileShootData::aimMode);
}

// The solver takes only targets with x of zero or more, so facing left, (-5, 2) is solved as (5,
// 2) and the x speed found is negated.
bool ProjectileShootData::TryCalculatingVelocity(Vector3& velocity, float gravity, Vector3 target, bool facingLeft,
                                                 bool clamp) const {
    if (facingLeft) target.x = -target.x;
    const bool found = TryCalculatingVelocity(velocity, gravity, target, clamp);
    if (facingLeft) velocity.x = -velocity.x;
    return found;
}

bool ProjectileShootData::TryCalculatingVelocity(Vector3& velocity, float gravity, Vector3 target, bool clamp) const {
    velocity = {};
    if (target.x < 0) return false;
    const Vector2 flat = target.XY();
    switch (aimMode) {
        case AimMode::ReduceAngleChooseSlower:
        case AimMode::ReduceAngleChooseFaster: {
            float launch = 0;
            if (!TryCalculateProjectileAngle(speed, gravity, flat, aimMode == AimMode::ReduceAngleChooseFaster, launch,
                                             clamp)) {
                return false;
            }
            velocity = ToVelocity(speed, launch);
            return true;
        }
        case AimMode::FixedValues: velocity = ToVelocity(speed, angle * Math::Deg2Rad); return true;
        // Here reduceRate is a height above the higher of shooter and target, not a fraction, and
        // angle is the smallest elevation accepted.
        case AimMode::RelativeHeight:
            return TryCalculateRelativeHeight(speed, gravity, flat, angle * Math::Deg2Rad, reduceRate, velocity, clamp);
        case AimMode::ReduceSpeed: break;
    }
    // ReduceSpeed gets the whole target, so z counts; the other modes aim in the XY plane alone.
    return TryCalculateProjectileSpeed(angle * Math::Deg2Rad, gravity, target, velocity, clamp);
}

// Solves sin(2a - phi) = (y - x * x * gravity / speed²) / distance for its two roots. At speed 10,
// gravity -10 and target (5, 0), phi is 0 and psi 30 degrees, giving 15 and 75 degrees. Too far a
// target takes the asin argument past 1, hence the NaN.
ProjectileShootData::Results ProjectileShootData::CalculateProjectileAngles(float speed, float gravity,
                                                                            Vector2 target) {
    const float phi = std::atan(target.y / target.x);
    const float distance = target.Magnitude();
    const float psi = std::asin((target.y - target.x * target.x * gravity / (speed * speed)) / distance);
    return {(phi + psi) / 2, (phi + Math::Pi - psi) / 2};
}

// With angle 60 and reduceRate 0.5 the range is 30 to 60 degrees. Solutions of 15 and 75 both miss
// it, so clamping gives 30 and 60, of which `faster` takes 30. A single solution in range wins
// whatever `faster` says.
bool ProjectileShootData::TryCalculateProjectileAngle(float launchSpeed, float gravity, Vector2 target, bool faster,
                                                      float& result, bool clamp) const {
    const float max = angle * Math::Deg2Rad;
    const float min = max * reduceRate;
    Results solutions = CalculateProjectileAngles(launchSpeed, gravity, target);
    const auto inRange = [&](float value) { return value >= min && value <= max; };
    // At equal launch speed the flatter angle has the greater horizontal speed, so it arrives
    // sooner.
    const auto pick = [&](float a, float b) { return faster ? std::min(a, b) : std::max(a, b); };
    const bool first = inRange(solutions.r1), second = inRange(solutions.r2);
    if (first && second) {
        result = pick(solutions.r1, solutions.r2);
    } else if (first || second) {
        result = first ? solutions.r1 : solutions.r2;
    } else if (clamp) {
        // Out of reach, both solutions are NaN: the given angle is the nearest to a reach.
        const auto clamped = [&](float value) { return std::isnan(value) ? max : Math::Clamp(value, min, max); };
        result = pick(clamped(solutions.r1), clamped(solutions.r2));
    } else {
        result = Math::NaN;
        return false;
    }
    return true;
}

// The target must lie below the launch line; above it the root is of a negative number and gives
// NaN. At 45 degrees, gravity -10 and target (10, 0), it is the root of 100, a speed of 10.
Vector2 ProjectileShootData::CalculateProjectileVelocity(float angle, float gravity, Vector2 target) {
    const float cosA = std::cos(angle), sinA = std::sin(angle);
    const float speed = std::sqrt(target.x * target.x * gravity / (2 * cosA * (target.y * cosA - target.x * sinA)));
    return Vector2(cosA, sinA) * speed;
}

Vector3 ProjectileShootData::CalculateProjectileVelocity(float angle, float gravity, Vector3 target) {
    const float across = Vector2(target.x, target.z).Magnitude();
    const Vector2 planar = CalculateProjectileVelocity(angle, gravity, Vector2(across, target.y));
    const float speed = planar.Magnitude();
    const float cosA = std::cos(angle);
    if (across == 0) return {0, std::sin(angle) * speed, 0};
    return {cosA * speed * target.x / across, std::sin(angle) * speed, cosA * speed * target.z / across};
}

bool ProjectileShootData::TryCalculateProjectileSpeed(float launchAngle, float gravity, Vector3 target, Vector3& result,
                                                      bool clamp) const {
    result = CalculateProjectileVelocity(launchAngle, gravity, target);
    float length = result.Magnitude();
    const float min = reduceRate * speed;
    // Tested before Inside, whose comparisons are both false for NaN and would let it through.
    if (std::isnan(length)) {
        // No speed at this angle reaches the target: the largest one comes nearest.
        if (!clamp) return false;
        result = ToVelocity(speed, launchAngle);
        return true;
    }
    const float wanted = length;
    if (Inside(length, min, speed)) return true;
    if (!clamp) return false;
    // A zero velocity has no direction to scale, so it is rebuilt from the angle. With limits of
    // 10 and 20, a needed speed of 25 is scaled by 20 / 25.
    result = wanted == 0 ? ToVelocity(length, launchAngle) : result * (length / wanted);
    return true;
}

// The times up to the apex and down from it add up to the flight time. For gravity -10, target (6,
// -15) and height 5, the apex is at 5, the climb takes 1 s, the fall 2 s, and the velocity is (2,
// 10).
Vector3 ProjectileShootData::CalculateVelocityForRelativeHeight(float gravity, Vector2 target, float relativeHeight,
                                                                float& time) {
    const float apex = std::max(target.y, 0.0f) + relativeHeight;
    const float up = std::sqrt(-2 * apex / gravity);
    const float down = std::sqrt(2 * (target.y - apex) / gravity);
    time = up + down;
    return {target.x / time, -gravity * up, 0};
}

bool ProjectileShootData::TryCalculateRelativeHeight(float maxSpeed, float gravity, Vector2 target, float angle,
                                                     float relativeHeight, Vector3& result, bool clamp) {
    float time = 0;
    result = CalculateVelocityForRelativeHeight(gravity, target, relativeHeight, time);
    if (!std::isfinite(result.x) || !std::isfinite(result.y)) {
        if (!clamp) return false;
        result = ToVelocity(maxSpeed, angle);
        return true;
    }
    if (result.SqrMagnitude() >= maxSpeed * maxSpeed) {
        if (!clamp) return false;
        result = result.Normalized() * maxSpeed;
    }
    // Measured after the speed cut above, so the angle test sees the shortened velocity.
    const float squared = result.SqrMagnitude();
    const float sinA = std::sin(angle);
    if (result.y * result.y >= sinA * sinA * squared) return true;
    if (!clamp) return false;
    const float length = std::sqrt(squared);
    const float horizontal = std::sqrt(squared - result.y * result.y);
    result = {std::copysign(horizontal, result.x), sinA * length, 0};
    return true;
}

Vector3 ProjectileShootData::ToVelocity(float speed, float angle) {
    return {speed * std::cos(angle), speed * std::sin(angle), 0};
}

bool ProjectileShootData::Inside(float& value, float min, float max) {
    if (value < min) {
        value = min;
        return false;
    }
    if (value > max) {
        value = max;
        return false;
    }
    return true;
}

}  // namespace Korvel::Platformer
