/*
 * Holds the settings and the on/off switch that level cameras share, along with rotation helpers.
 * SetActive enters the camera in the level's manager or takes it out. Rotations are smoothed as a
 * pair of direction vectors.
 */
#include "components/cameras/camera_component_data.h"

#include "foundation/utilities/camera_approach.h"

namespace Korvel::Core::Components {

void ACameraComponentData::Describe(Fields<ACameraComponentData>& fields) {
    fields.Base<BaseComponent>()
        .Add("rotation", &ACameraComponentData::rotation)
        .Add("title", &ACameraComponentData::title)
        .Add("priority", &ACameraComponentData::priority)
        .Add("data", &ACameraComponentData::data)
        .Add("connections", &ACameraComponentData::_connections);
}

Quaternion ACameraComponentData::FlattenRotation(Quaternion rotation) {
    const Vector3 forward = rotation * Vector3::Forward();
    // Dropping y levels the view: a forward of (0.6, -0.8, 0) becomes (0.6, 0, 0).
    return Quaternion::LookRotation({forward.x, 0, forward.z}, Vector3::Up());
}

void ACameraComponentData::ToComponents(Quaternion rotation, Vector3& forward, Vector3& up) {
    forward = rotation * Vector3::Forward();
    up = rotation * Vector3::Up();
}

Quaternion ACameraComponentData::ApproachRotation(Quaternion target, Quaternion current, float amount,
                                                  Quaternion previous, float deltaTime) {
    // The two smoothed directions need not stay at right angles or of unit length; LookRotation
    // makes one rotation of them again.
    const auto approach = [&](Vector3 axis) {
        return CameraApproach(target * axis, current * axis, Vector3::One() * amount, previous * axis, deltaTime);
    };
    return Quaternion::LookRotation(approach(Vector3::Forward()), approach(Vector3::Up()));
}

void ACameraComponentData::SetActive(bool active) {
    // A repeated call ends here, so a camera is entered in the manager once per switch-on.
    if (std::exchange(_activated, active) == active) return;
    CameraManager& manager = CameraManager::Get(*GetLevelPlayer());
    if (active) {
        manager.Activate(*this);
    } else {
        manager.Deactivate(*this);
    }
}

}  // namespace Korvel::Core::Components
