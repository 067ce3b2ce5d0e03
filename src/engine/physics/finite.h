#pragma once

#include "engine/core/math.h"

// Infinity and NaN are kept out of the solvers, where one of them would spread to every body.

namespace Korvel {

inline bool IsFinite(Vector2 v) {
    return std::isfinite(v.x + v.y);
}
inline bool IsFinite(Vector3 v) {
    return std::isfinite(v.x + v.y + v.z);
}
inline bool IsFinite(const Pose& pose) {
    return IsFinite(pose.position) && std::isfinite(Quaternion::Dot(pose.rotation, pose.rotation));
}

}  // namespace Korvel
