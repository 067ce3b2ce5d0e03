#pragma once

#include "components/cameras/camera_component_data.h"
#include "components/cameras/gliding_pose.h"

namespace Korvel::Core::Components {

/// Glides the main camera to `data.offset` from a target, without ever overshooting. A subclass knows the target.
class GlidingCameraData : public ACameraComponentData {
public:
    enum Input { GetSelf = 0, SwitchOn = 1, SwitchOff = 2 };
    enum Output { AskForTarget = 0 };

    static void Describe(Fields<GlidingCameraData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    Ref<Camera> CameraToUpdate() const override { return _camera; }
    void SetCameraToUpdate(const Ref<Camera>& camera) override;
    void Activated() override { StatusUpdated(); }
    void Deactivated() override {}
    void UpdateCamera() override;
    /// Jumps to where it was heading as of its last update.
    void TeleportToTarget() override;

    /// Lets the smoothing go on from wherever the camera is now.
    void StatusUpdated();

    /// The target's pose now; the last known one when there is no target to ask.
    virtual Pose CurrentTargetPos() const = 0;
    const Pose& TargetPose() const { return _lastTargetPose; }
    /// Where the camera is heading: the offset, in the target's frame.
    Pose CameraTargetPose() const { return _lastTargetPose * data.offset; }
    /// Whatever else moves the camera, such as a shake, leaves this alone.
    const Pose& CurrentCameraPose() const { return _pose.current; }
    void SetCurrentCameraPose(const Pose& pose) { _pose.current = pose; }

    bool activateOnStart = false;

protected:
    /// At the first physics step, when every component has started.
    virtual void DelayedStart(bool complete) = 0;

    Pose _lastTargetPose;

private:
    GlidingPose _pose;
    Ref<Camera> _camera;
};

}  // namespace Korvel::Core::Components
