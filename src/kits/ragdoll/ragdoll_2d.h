#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "foundation/containers/exposed_list.h"

namespace Korvel {
class Collider2D;
class HingeJoint2D;
class RigidBody2D;
}  // namespace Korvel

namespace Korvel::HyperCasualSetup::GamePlay {

class Ragdoll2D;

/// A level's own addition to a ragdoll.
class IRagdollModule {
public:
    virtual ~IRagdollModule() = default;
    virtual void AddedToRagdoll(Ragdoll2D& ragdoll) = 0;
    virtual void RemovedFromRagdoll(Ragdoll2D& ragdoll) = 0;
};

/// A 2D ragdoll: bones that are bodies with colliders, each hinged to its parent bone, and the modules it hosts.
class Ragdoll2D final : public Behaviour {
public:
    struct Bone {
        static void Describe(Fields<Bone>& fields);

        Ref<Transform> bone;
        int parent = -1;
        Ref<Collider2D> collider;
        Ref<RigidBody2D> body;
        Ref<HingeJoint2D> joint;
    };

    static void Describe(Fields<Ragdoll2D>& fields);

    const Bone& MainBone() const { return bones.at(0); }
    /// The mean of the bones' velocities; not a number without bones.
    Vector2 Velocity() const;
    /// Shifts every bone alike, keeping their motion relative to each other.
    void SetVelocity(Vector2 velocity);

    /// The ragdoll that `body` belongs to, remembered until a ragdoll is enabled.
    static bool TryGetRagdoll(const Ref<RigidBody2D>& body, Ref<Ragdoll2D>& ragdoll);

    /// Places a copy of the module's object under the ragdoll and adds it.
    template <std::derived_from<Component> T>
    requires std::derived_from<T, IRagdollModule> Ref<T> AddModule(const Ref<T>& module) {
        const Ref<T> copy = Instantiate(module, {.parent = GetTransform()});
        copy->GetTransform().SetLocalPosition({});
        copy->AddedToRagdoll(*this);
        _modules.Add(Ref<IRagdollModule>(copy.Get()));
        return copy;
    }
    template <class T>
    Ref<T> GetModule() const {
        for (const Ref<IRagdollModule>& module : _modules.Span()) {
            if (Ref<T> found = module.As<T>()) return found;
        }
        return nullptr;
    }
    void RemoveModule(const Ref<IRagdollModule>& module);
    const ExposedList<Ref<IRagdollModule>>& GetAllModules() const { return _modules; }
    void RemoveAllModules();

    std::vector<Bone> bones;

protected:
    void OnEnable() override;

private:
    ExposedList<Ref<IRagdollModule>> _modules;
};

/// Keeps a ragdoll upright by driving each hinge towards the middle of its limits with a motor of limited torque.
class Ragdoll2DPostureModule final : public Behaviour {
public:
    /// Turns a wanted change of speed into a force, within `maxForce`.
    struct TargetPositionMotor {
        TargetPositionMotor() = default;
        explicit TargetPositionMotor(float maxForce) : maxForce(maxForce) {}

        bool CalculateForce(float targetDistance, float velocity, float mass, float& force);
        void Reset(float target) { _intendedVelocity = target; }

        float maxForce = 0;
        float _intendedVelocity = 0;
    };
    struct Joint {
        Joint() = default;
        Joint(Ref<HingeJoint2D> joint, Ref<RigidBody2D> body, float force)
            : joint(std::move(joint)), body(std::move(body)), motor(force) {}

        Ref<HingeJoint2D> joint;
        Ref<RigidBody2D> body;
        TargetPositionMotor motor;
    };

    static void Describe(Fields<Ragdoll2DPostureModule>& fields);

    static float CalculateForce(float requiredVelocity, float maxForce, float mass);

    const Ref<Ragdoll2D>& Ragdoll() const { return _ragdoll; }
    void SetRagdoll(const Ref<Ragdoll2D>& ragdoll);
    const ExposedList<Joint>& Joints() const { return _joints; }

    float maxMuscleForce = 0;  ///< The torque limit of each joint's motor.

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void InitJoints();

    Ref<Ragdoll2D> _ragdoll;
    ExposedList<Joint> _joints;
};

}  // namespace Korvel::HyperCasualSetup::GamePlay
