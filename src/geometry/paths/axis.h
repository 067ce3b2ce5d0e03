#pragma once

#include "engine/core/math.h"

namespace Korvel {

/// A frame of three directions that travels along a path.
///
/// `right` is `forward` × `up`, which points to the viewer's *left*. Bent meshes and the runner's steering allow for
/// it.
struct Axis {
    Axis() = default;
    Axis(Vector3 forward, Vector3 up);

    /// Takes a unit `forward` and keeps the frame upright.
    void Update(Vector3 newForward);
    void Update(Vector3 newForward, Vector3 newRight);

    Vector3 LocalToWorld(Vector3 local) const;
    Vector3 WorldToLocal(Vector3 world) const;
    /// An offset across the path.
    Vector3 Convert(Vector2 offset) const;

    Vector3 up;
    Vector3 right;
    Vector3 forward;
};

}  // namespace Korvel
