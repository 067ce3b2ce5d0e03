#pragma once

#include "components/joints/joint_component_data.h"
#include "foundation/containers/element_reference.h"
#include "foundation/reuse/reusable_reference.h"

namespace Korvel::Core::Components {

/// Makes a breakable structure of joints and spawned bodies: each step it breaks every joint that pulls or twists
/// harder than its threshold, with an effect and a signal at the break point.
class PhysicalComplexData final : public Wired<BaseComponent> {
public:
    enum Output { Broken = 0 };

    struct JointData {
        static void Describe(Fields<JointData>& fields);

        float breakForce = 0.0f;
        Ref<JointComponentData> jointData;  ///< Found once the level has started.
    };

    struct RigidbodyData {
        static void Describe(Fields<RigidbodyData>& fields);

        Ref<RigidBody2D> body;  ///< The spawned instance's, found once the level has started.
    };

    using BreakCallback = Callback<void(const JointData& joint, Vector3 worldPoint)>;

    static void Describe(Fields<PhysicalComplexData>& fields);

    void Start(const InitArgs& args) override;
    /// Input 0 answers with this component; any other with nothing.
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    OrderedMap<ElementReference, JointData> jointDatas;
    /// Keyed by object-template spawners whose instances carry the bodies.
    OrderedMap<ElementReference, RigidbodyData> physicalBodies;
    float breakForceMultiplayer = 1.0f;
    float breakTorqueMultiplayer = 1.0f;
    float massMultiplayer = 1.0f;  ///< Applied once to each listed body.
    float breakForceTime = 0.0f;   ///< The time step that reaction forces are measured over; 0 for the physics step.
    ReusableReference breakEffect;
    BreakCallback onBreak;

private:
    void FindParts(const Value& data, bool completed);
    void TestBreaks(float accumulatedTime);
    bool IsOverloaded(const Joint2D& joint, float breakForce) const;
    void Break(Joint2D& joint, const JointData& data);

    InitArgs _initArgs;
    ActionManager::Routine _breakTest;
};
using PhysicalComplex = ComponentDefinitionOf<PhysicalComplexData>;

}  // namespace Korvel::Core::Components
