/*
 * Turns its object each frame to face against the camera's forward axis, so the camera's rotation
 * matters and its position does not.
 */
#include "effects/visual/look_at_camera.h"

#include "engine/render/camera.h"

namespace Korvel::Fx {

void LookAtCamera::Describe(Fields<LookAtCamera>& fields) {
    fields.Add("_camera", &LookAtCamera::_camera);
}

void LookAtCamera::OnFrame() {
    if (!_camera) _camera = Camera::Main();
    if (_camera) GetTransform().SetRotation(Quaternion::LookRotation(-_camera->GetTransform().Forward()));
}

}  // namespace Korvel::Fx
