#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Korvel {

class Transform;

/// Shows a transform between the poses that the last two physics steps gave it, and puts it back before the next.
///
/// It works on the local pose, so a moving parent carries it along. A position or rotation that somebody else has
/// written meanwhile is a jump, and stays as written.
class PoseSmoother {
public:
    /// Puts the transform at a world pose as part of the present physics step.
    void Move(Transform& transform, const Pose& pose);
    /// False, with nothing done, when the last step didn't move it.
    bool Draw(Transform& transform);
    void Rewind(Transform& transform);

    /// The transform's world pose as it would be after `Rewind`.
    Pose TruePose(const Transform& transform) const;

private:
    Pose _from;
    Pose _to;
    Pose _worldTo;
    std::optional<Pose> _drawn;
    float _movedAt = -1.0f;  ///< Physics time.
};

}  // namespace Korvel
