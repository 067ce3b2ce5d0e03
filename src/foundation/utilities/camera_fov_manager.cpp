/*
 * Recomputes the camera's vertical field of view every late frame. It works on half heights at
 * distance 1, one that keeps the reference width and one that keeps the reference height, and the
 * mode picks or mixes them.
 */
#include "foundation/utilities/camera_fov_manager.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace Korvel {
namespace {

float HalfTangent(float degrees) {
    return std::tan(0.5f * degrees * Math::Deg2Rad);
}

}  // namespace

void CameraFovManager::Describe(Fields<CameraFovManager>& fields) {
    fields.Add("camera", &CameraFovManager::camera)
        .Add("referenceFovs", &CameraFovManager::referenceFovs)
        .Add("mode", &CameraFovManager::mode)
        .Add("widthHeightRate", &CameraFovManager::widthHeightRate);
}

void CameraFovManager::OnLateFrame() {
    if (!camera) return;
    // Dividing a half width by the aspect gives a half height: 90 degrees across on an aspect of 2
    // gives 0.5, about 53 degrees vertically.
    const float halfHeight = Blend(HalfTangent(referenceFovs.x) / Screen::Aspect(), HalfTangent(referenceFovs.y));
    camera->fieldOfView = 2.0f * std::atan(halfHeight) * Math::Rad2Deg;
}

float CameraFovManager::Blend(float keepingWidth, float keepingHeight) const {
    switch (mode) {
        case Mode::FinInside: return std::max(keepingWidth, keepingHeight);
        case Mode::FitOutside: return std::min(keepingWidth, keepingHeight);
        // A rate outside 0 to 1 isn't clamped and goes beyond both heights.
        default: return Math::LerpUnclamped(keepingWidth, keepingHeight, widthHeightRate);
    }
}

}  // namespace Korvel
