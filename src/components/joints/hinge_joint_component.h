#pragma once

#include "components/joints/joint_component_data.h"

namespace Korvel::Core::Components {

/// Lets two bodies turn about the point where it stands, optionally driven by a motor.
class HingeJointData final : public JointComponentData {
public:
    using Input = MotorInputs<HingeJoint2D>::Input;

    static void Describe(Fields<HingeJointData>& fields);

    Ref<Joint2D> Joint() const override { return _hingeJoint; }
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    bool collideConnected = false;
    bool useMotor = false;
    float motorSpeed = 0.0f;  ///< Degrees per second.
    float maxMotorTorque = 0.0f;

private:
    void Build() override;

    Ref<HingeJoint2D> _hingeJoint;
};
using HingeJointComponent = ComponentDefinitionOf<HingeJointData>;

}  // namespace Korvel::Core::Components
