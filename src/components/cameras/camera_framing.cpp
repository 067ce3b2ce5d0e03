/*
 * Finds where a perspective camera must stand to frame a box with margins. RotationalBoundMerger
 * gathers points into a box aligned with the camera's rotation. CameraFovTangents turns the field
 * of view and the margins into slopes, and gets the distance and the aimed point from them.
 */
#include "components/cameras/camera_framing.h"

#include "engine/core/screen.h"

namespace Korvel::Core::Components {

void OffsetRatios::Describe(Fields<OffsetRatios>& fields) {
    fields.Add("top", &OffsetRatios::top)
        .Add("bottom", &OffsetRatios::bottom)
        .Add("right", &OffsetRatios::right)
        .Add("left", &OffsetRatios::left);
}

Vector3 OffsetRatios::CalculateCameraPosition(const Camera& camera, Quaternion cameraRotation,
                                              const Bounds& localBounds) const {
    return CameraFovTangents::CalculateCameraPosition(camera, cameraRotation, localBounds, *this);
}

CameraFovTangents::CameraFovTangents(const Camera& camera, const OffsetRatios& ratios) {
    const float vertical = std::tan(camera.ShownFieldOfView() * 0.5f * Math::Deg2Rad);
    const float horizontal = vertical * Screen::Aspect();
    // At a 90 degree field of view vertical is 1, so a top margin of 0.25 gives 1 * (1 - 0.5) =
    // 0.5. Opposite margins must add up to less than 1, because the sum of their slopes is a
    // divisor later.
    top = vertical * (1 - 2 * ratios.top);
    bottom = vertical * (1 - 2 * ratios.bottom);
    right = horizontal * (1 - 2 * ratios.right);
    left = horizontal * (1 - 2 * ratios.left);
}

Vector3 CameraFovTangents::FindBoundsCenter(const Bounds& bounds, const OffsetRatios& offsets) {
    // The aimed point moves towards the wider margin: with extents.y 2, top 0.25 and bottom 0 it
    // rises by 0.5, so the box sits lower in view.
    const Vector3 shift(offsets.right - offsets.left, offsets.top - offsets.bottom, 0);
    return bounds.center + Vector3::Scale(bounds.extents, shift);
}

Vector3 CameraFovTangents::CalculateCameraPosition(const Camera& camera, Quaternion cameraRotation,
                                                   const Bounds& localBounds, const OffsetRatios& offsets) {
    return CameraFovTangents(camera, offsets).CalculateCameraPos(localBounds, cameraRotation, offsets);
}

Vector3 CameraFovTangents::CalculateCameraPos(const Bounds& localBounds, Quaternion cameraRotation,
                                              const OffsetRatios& offsets) const {
    const Vector3 size = localBounds.Size();
    // The larger distance lets both axes fit: a box 4 wide and 2 high, with slopes adding up to 2
    // each way, needs max(1, 2) = 2. It counts from the near face, hence extents.z below.
    const float distance = std::max(size.y / (top + bottom), size.x / (right + left));
    return cameraRotation *
           (FindBoundsCenter(localBounds, offsets) + Vector3::Back() * (localBounds.extents.z + distance));
}

void RotationalBoundMerger::Reset(Quaternion rotation) {
    _inverse = rotation.Inverse();
    // Inverted infinities let the first point set both corners; CurrentBounds is meaningless until
    // one is added.
    min = Vector3::One() * Math::Infinity;
    max = -min;
}

void RotationalBoundMerger::AddLocalPoint(Vector3 point) {
    min = Vector3::Min(min, point);
    max = Vector3::Max(max, point);
}

void RotationalBoundMerger::AddBounds(const Bounds& bounds) {
    // Once turned, any of the eight corners may be the extreme one, so two wouldn't do.
    for (const float x : {bounds.Min().x, bounds.Max().x}) {
        for (const float y : {bounds.Min().y, bounds.Max().y}) {
            for (const float z : {bounds.Min().z, bounds.Max().z}) AddPoint({x, y, z});
        }
    }
}

void RotationalBoundMerger::AddLocalBounds(const Bounds& bounds) {
    AddLocalPoint(bounds.Min());
    AddLocalPoint(bounds.Max());
}

Bounds RotationalBoundMerger::CurrentBounds() const {
    return {.center = (min + max) / 2, .extents = (max - min) / 2};
}

}  // namespace Korvel::Core::Components
