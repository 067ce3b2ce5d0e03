#pragma once

#include <array>

#include "engine/core/math.h"

namespace Korvel {

/// The space that a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix4x4& worldToClip);

    /// Whether the box may be inside at any point of a move by `sweep`. Near the corners it errs towards yes.
    bool Touches(const Bounds& bounds, Vector3 sweep = {}) const;

private:
    std::array<Vector4, 6> _planes;  ///< Facing inward, and not normalised.
};

}  // namespace Korvel
