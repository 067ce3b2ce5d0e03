#pragma once

#include "components/joints/joint_component_data.h"

namespace Korvel::Core::Components {

/// Keeps two bodies at their starting distance with a spring, which may break.
class SpringJointData final : public JointComponentData {
public:
    static void Describe(Fields<SpringJointData>& fields);

    Ref<Joint2D> Joint() const override { return _joint; }

    bool enableCollision = false;
    float dampingRatio = 0.0f;
    float frequencyHertz = 5.0f;
    float breakForce = Math::Infinity;  ///< Infinity never breaks.

private:
    void Build() override;

    Ref<SpringJoint2D> _joint;
};
using SpringJointComponent = ComponentDefinitionOf<SpringJointData>;

}  // namespace Korvel::Core::Components
