#pragma once

#include <gmock/gmock.h>

#include "engine/core/math/vector.h"

namespace Korvel {

inline void PrintTo(Vector3 vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

namespace Testing {

/// Matches a vector that differs from `expected` by no more than rounding.
MATCHER_P(IsNear, expected, "") {
    return (arg - expected).Magnitude() < 1e-3f;
}

}  // namespace Testing
}  // namespace Korvel
