#pragma once

#include "components/joints/joint_component_data.h"

namespace Korvel::Core::Components {

/// Welds two bodies together where it stands.
class FixedJointData final : public JointComponentData {
public:
    static void Describe(Fields<FixedJointData>& fields);

    Ref<Joint2D> Joint() const override { return _joint; }

    bool enableCollision = false;  ///< The two joined bodies still collide with each other.

private:
    void Build() override;

    Ref<FixedJoint2D> _joint;
};
using FixedJointComponent = ComponentDefinitionOf<FixedJointData>;

}  // namespace Korvel::Core::Components
