#pragma once

#include <string>

#include "components/cameras/camera_manager.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Core::Components {

/// The base of every level component that can drive the view.
class ACameraComponentData : public WiredComponent, public IRotationOwner, public CameraManager::ICamera {
public:
    static void Describe(Fields<ACameraComponentData>& fields);

    /// Only the turn about the vertical.
    static Quaternion FlattenRotation(Quaternion rotation);
    static void ToComponents(Quaternion rotation, Vector3& forward, Vector3& up);
    /// One step of `CameraApproach` for a rotation, taken on its forward and up vectors.
    static Quaternion ApproachRotation(Quaternion target, Quaternion current, float amount, Quaternion previous,
                                       float deltaTime);

    /// Doesn't switch it on.
    void Start(const InitArgs&) override {}

    /// Whether it is switched on; the manager decides whether it then drives the view.
    bool Active() const { return _activated; }
    void SetActive(bool active);

    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion value) override { rotation = value; }
    const std::string& Title() const override { return title; }
    int Priority() const override { return priority; }
    const CameraManager::CameraData& GetData() const override { return data; }
    virtual void SetCameraToUpdate(const Ref<Camera>& camera) = 0;

    Quaternion rotation;
    std::string title = "Camera\nTarget";
    int priority = 0;
    CameraManager::CameraData data;

private:
    bool _activated = false;
};

}  // namespace Korvel::Core::Components
