#pragma once

// Private to this folder: conversions to and from the library that does the heavier sums.

#include <bit>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/math/matrix.h"

namespace Korvel {

inline glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline glm::quat ToGlm(Quaternion q) {
    return q == Quaternion(0, 0, 0, 0) ? glm::quat(1, 0, 0, 0) : glm::quat(q.w, q.x, q.y, q.z);
}

inline glm::mat4 ToGlm(const Matrix4x4& m) {
    return std::bit_cast<glm::mat4>(m);
}

inline Quaternion FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

inline Matrix4x4 FromGlm(const glm::mat4& m) {
    return std::bit_cast<Matrix4x4>(m);
}

}  // namespace Korvel
