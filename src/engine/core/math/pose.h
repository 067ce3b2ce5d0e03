#pragma once

#include "engine/core/math/quaternion.h"

namespace Korvel {

/// A place and a facing, without scale.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    static constexpr Pose Identity() { return {}; }

    Vector3 Right() const { return rotation * Vector3::Right(); }
    Vector3 Up() const { return rotation * Vector3::Up(); }
    Vector3 Forward() const { return rotation * Vector3::Forward(); }

    Vector3 TransformPoint(Vector3 local) const { return position + rotation * local; }
    Vector3 InverseTransformPoint(Vector3 point) const { return rotation.Inverse() * (point - position); }
    Pose Inverse() const { return {InverseTransformPoint({}), rotation.Inverse()}; }

    /// Where a pose given relative to this one ends up.
    Pose operator*(const Pose& local) const { return {TransformPoint(local.position), rotation * local.rotation}; }
    constexpr bool operator==(const Pose&) const = default;
};

}  // namespace Korvel
