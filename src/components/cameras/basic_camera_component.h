#pragma once

#include "components/cameras/gliding_camera_data.h"

namespace Korvel::Core::Components {

/// Follows a transform, or glides to its own placed pose.
class BasicCameraData : public GlidingCameraData {
public:
    void Start(const InitArgs& args) override;

    void SetTarget(const Ref<Transform>& target, bool activate);
    void SetTarget(const Pose& pose, bool activate);
    /// Switches it on, and jumps to the target if asked.
    void Activate(bool teleportCamera);

    Pose CurrentTargetPos() const override;

private:
    void DelayedStart(bool complete) override;

    Ref<Transform> _target;
};
using BasicCameraComponent = ComponentDefinitionOf<BasicCameraData>;

}  // namespace Korvel::Core::Components
