#pragma once

#include "components/cameras/camera_component_data.h"

namespace Korvel::Core::Components {

/// Follows a transform, or glides to its own placed pose, without ever overshooting.
class BasicCameraData : public ACameraComponentData {
public:
    enum Input { GetSelf = 0, SwitchOn = 1, SwitchOff = 2 };
    enum Output { AskForTarget = 0 };

    static void Describe(Fields<BasicCameraData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    Ref<Camera> CameraToUpdate() const override { return _camera; }
    void SetCameraToUpdate(const Ref<Camera>& camera) override;
    void Activated() override { StatusUpdated(); }
    void Deactivated() override {}
    void UpdateCamera() override;
    void TeleportToTarget() override;

    /// Lets the smoothing go on from wherever the camera is now.
    void StatusUpdated();
    void SetTarget(const Ref<Transform>& target, bool activate);
    void SetTarget(const Pose& pose, bool activate);
    /// Switches it on, and jumps to the target if asked.
    void Activate(bool teleportCamera);

    const Pose& TargetPose() const { return _lastTargetPose; }
    /// Where the camera is heading: the offset, in the target's frame.
    Pose CameraTargetPose() const;
    const Pose& CurrentCameraPose() const { return _currentPose; }

    bool activateOnStart = false;

private:
    void DelayedStart();
    Pose Approach(const Pose& goal, float deltaTime) const;

    Pose _oldPose;
    Pose _currentPose;
    Ref<Transform> _target;
    Pose _lastTargetPose;
    Ref<Camera> _camera;
};
using BasicCameraComponent = ComponentDefinitionOf<BasicCameraData>;

}  // namespace Korvel::Core::Components
