#pragma once

#include "engine/render/camera.h"

namespace Korvel::Core::Components {

/// The fractions of the view, on each side, that framed bounds must keep clear.
struct OffsetRatios {
    static void Describe(Fields<OffsetRatios>& fields);

    Vector3 CalculateCameraPosition(const Camera& camera, Quaternion cameraRotation, const Bounds& localBounds) const;

    float top = 0;
    float bottom = 0;
    float right = 0;
    float left = 0;
};

/// The tangents of a perspective view's usable half-angles, for finding where a camera must stand to frame bounds.
struct CameraFovTangents {
    CameraFovTangents(const Camera& camera, const OffsetRatios& ratios);

    static Vector3 FindBoundsCenter(const Bounds& bounds, const OffsetRatios& offsets);
    static Vector3 CalculateCameraPosition(const Camera& camera, Quaternion cameraRotation, const Bounds& localBounds,
                                           const OffsetRatios& offsets);
    /// `localBounds` are in the camera's rotated frame; the result is in the world.
    Vector3 CalculateCameraPos(const Bounds& localBounds, Quaternion cameraRotation, const OffsetRatios& offsets) const;

    float top;
    float bottom;
    float right;
    float left;
};

/// Grows a box that is axis-aligned in a rotated frame. "Local" things are in that frame already.
class RotationalBoundMerger {
public:
    void Reset(Quaternion rotation);
    void AddPoint(Vector3 point) { AddLocalPoint(_inverse * point); }
    void AddLocalPoint(Vector3 point);
    void AddBounds(const Bounds& bounds);
    void AddLocalBounds(const Bounds& bounds);

    Bounds CurrentBounds() const;
    Quaternion InverseRotation() const { return _inverse; }

    Vector3 min;
    Vector3 max;

private:
    Quaternion _inverse;
};

}  // namespace Korvel::Core::Components
