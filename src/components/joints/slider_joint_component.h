#pragma once

#include "components/joints/joint_component_data.h"

namespace Korvel::Core::Components {

/// Lets two bodies slide along a line through the point where it stands, optionally limited and driven.
class SliderJointData final : public JointComponentData {
public:
    using Input = MotorInputs<SliderJoint2D>::Input;

    static void Describe(Fields<SliderJointData>& fields);

    Ref<Joint2D> Joint() const override { return _joint; }
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    /// A range of no length leaves the slide free.
    bool UseLimits() const { return maxLimit - minLimit > 0; }

    bool collideConnected = false;
    bool useMotor = false;
    float motorSpeed = 0.0f;  ///< Units per second.
    float motorForce = 0.0f;  ///< The most the motor pushes with.
    float angle = 0.0f;       ///< Of the slide, in degrees.
    float maxLimit = 0.0f;
    float minLimit = 0.0f;

private:
    void Build() override;

    Ref<SliderJoint2D> _joint;
};
using SliderJointComponent = ComponentDefinitionOf<SliderJointData>;

}  // namespace Korvel::Core::Components
