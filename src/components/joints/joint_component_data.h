#pragma once

#include "engine/physics2d/joint_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/scene_object.h"
#include "foundation/scheduling/action_manager.h"
#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// Joins two 2D bodies of the level at its own position. It asks for the bodies over two outputs once the level has
/// started, so it works with anything that answers with a body.
class JointComponentData : public Wired<BaseComponent> {
public:
    enum Output { CarryingBody = 0, ConnectedBody = 1 };

    static void Describe(Fields<JointComponentData>& fields);

    /// Absent until the first fixed step after the level's start.
    virtual Ref<Joint2D> Joint() const = 0;

    void Start(const InitArgs& args) override;

protected:
    /// Adds the joint to the carrying body's object, with its anchor at this component's position.
    template <std::derived_from<Joint2D> T, class F>
    T& AddJoint(const F& configure) {
        const Bodies bodies = AskForBodies();
        return bodies.carrying->GetSceneObject().AddComponent<T>([&](T& joint) {
            joint.anchor = LocalPointOf(bodies.carrying);
            configure(joint, bodies.connected);
        });
    }

    /// The component's position in the space of `body`'s object, or in the world without one.
    Vector2 LocalPointOf(const Ref<RigidBody2D>& body) const;

    InitArgs _initArgs;

private:
    struct Bodies {
        Ref<RigidBody2D> carrying;
        Ref<RigidBody2D> connected;  ///< Absent for the world.
    };

    Bodies AskForBodies();
    void OnDelayedStart(const Value& data, bool completed);
    virtual void Build() = 0;
};

/// Stores a motor's speed and strength from inputs; the joint's kind says what the strength is.
template <std::derived_from<DrivenJoint2D> T>
class MotorInputs {
public:
    enum Input { MotorSpeed = 10, MotorStrength = 11 };

    /// Rewrites the motor whatever the slot; absent joints have nothing to drive.
    static void Handle(const Ref<T>& joint, int index, const Value& input) {
        if (!joint) return;
        JointMotor2D motor = joint->motor;
        if (index == MotorSpeed) motor.speed = input.As<float>();
        if (index == MotorStrength) motor.maxForce = input.As<float>();
        joint->motor = motor;
    }
};

}  // namespace Korvel::Core::Components
