/*
 * Handles a ragdoll as a set of physics bodies: shifts them together, finds the ragdoll a body
 * belongs to, and turns hinged bodies towards a resting angle. Lookups go through a cache held by
 * the World, which a ragdoll empties when enabled. The posture module builds its joint list from
 * the ragdoll's bones, then at each physics step turns the angles into limited torques.
 */
#include "kits/ragdoll/ragdoll_2d.h"

#include <unordered_map>

#include "engine/core/world.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/joint_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/transform.h"

namespace Korvel::HyperCasualSetup::GamePlay {

namespace {

/// Bodies to their ragdolls, or to none, as far as they have been looked up.
using RigidbodyToRagdollCache = std::unordered_map<Ref<RigidBody2D>, Ref<Ragdoll2D>>;

}  // namespace

void Ragdoll2D::Bone::Describe(Fields<Bone>& fields) {
    fields.Add("bone", &Bone::bone)
        .Add("parent", &Bone::parent)
        .Add("collider", &Bone::collider)
        .Add("body", &Bone::body)
        .Add("joint", &Bone::joint);
}

void Ragdoll2D::Describe(Fields<Ragdoll2D>& fields) {
    fields.Add("bones", &Ragdoll2D::bones);
}

// A cached answer, even a remembered miss, may be out of date once another ragdoll is enabled. The
// modules are dropped here without a call to RemovedFromRagdoll.
void Ragdoll2D::OnEnable() {
    World::Get<RigidbodyToRagdollCache>().clear();
    _modules.Clear();
}

Vector2 Ragdoll2D::Velocity() const {
    Vector2 sum;
    for (const Bone& bone : bones) sum += bone.body->Velocity();
    return sum / static_cast<float>(bones.size());
}

void Ragdoll2D::SetVelocity(Vector2 velocity) {
    if (bones.empty()) return;
    // Taken once, before the loop changes the mean. Bones with x speeds 1 and 3 average 2; asked
    // for 5, both gain 3 and end at 4 and 6.
    const Vector2 shift = velocity - Velocity();
    for (const Bone& bone : bones) bone.body->SetVelocity(bone.body->Velocity() + shift);
}

bool Ragdoll2D::TryGetRagdoll(const Ref<RigidBody2D>& body, Ref<Ragdoll2D>& ragdoll) {
    auto& cache = World::Get<RigidbodyToRagdollCache>();
    if (const auto found = cache.find(body); found != cache.end()) {
        ragdoll = found->second;
        return bool(ragdoll);
    }
    ragdoll = body ? body->GetComponentInParent<Ragdoll2D>() : nullptr;
    // A miss is stored as null too, so a body outside any ragdoll costs one parent search until
    // the cache is emptied.
    cache[body] = ragdoll;
    return bool(ragdoll);
}

void Ragdoll2D::RemoveModule(const Ref<IRagdollModule>& module) {
    for (int index = 0; index < _modules.Count(); ++index) {
        if (_modules[index] != module) continue;
        _modules.RemoveFast(index);
        if (module) module->RemovedFromRagdoll(*this);
        return;
    }
}

void Ragdoll2D::RemoveAllModules() {
    for (const Ref<IRagdollModule>& module : _modules.Span()) {
        if (module) module->RemovedFromRagdoll(*this);
    }
    _modules.Clear();
}

// --- Posture ---

void Ragdoll2DPostureModule::Describe(Fields<Ragdoll2DPostureModule>& fields) {
    fields.Add("_ragdoll", &Ragdoll2DPostureModule::_ragdoll)
        .Add("maxMuscleForce", &Ragdoll2DPostureModule::maxMuscleForce);
}

float Ragdoll2DPostureModule::CalculateForce(float requiredVelocity, float maxForce, float mass) {
    return Math::Clamp(requiredVelocity * mass / Time::FixedDelta(), -maxForce, maxForce);
}

bool Ragdoll2DPostureModule::TargetPositionMotor::CalculateForce(float targetDistance, float velocity, float mass,
                                                                 float& force) {
    const float dt = Time::FixedDelta();
    // Asks to close the whole distance in one step, so maxForce is what limits the pull. From an
    // intended velocity of 0, a distance of 0.1 radians at a step of 0.02 s wants 5 radians per
    // second, less the present velocity.
    force = Ragdoll2DPostureModule::CalculateForce(_intendedVelocity + targetDistance / dt - velocity, maxForce, mass);
    _intendedVelocity = dt * force + velocity;
    return true;
}

void Ragdoll2DPostureModule::OnCreate() {
    if (_ragdoll) InitJoints();
}

void Ragdoll2DPostureModule::SetRagdoll(const Ref<Ragdoll2D>& ragdoll) {
    // Setting the same ragdoll again builds nothing, so bones changed since then aren't picked up.
    if (ragdoll == _ragdoll) return;
    _ragdoll = ragdoll;
    if (_ragdoll) {
        InitJoints();
    } else {
        _joints.Clear();
    }
}

void Ragdoll2DPostureModule::InitJoints() {
    _joints.Clear();
    for (const Ragdoll2D::Bone& bone : _ragdoll->bones) {
        if (!bone.body) continue;
        if (const Ref<HingeJoint2D> hinge = bone.body->GetComponent<HingeJoint2D>()) {
            // The motor copies maxMuscleForce, so a later change has no effect until the joints
            // are built again.
            _joints.Add(Joint(hinge, bone.body, maxMuscleForce));
        }
    }
}

void Ragdoll2DPostureModule::OnPhysicsStep() {
    for (const Joint& listed : _joints.Span()) {
        if (!listed.joint || !listed.body) continue;
        // The motor works on a copy: each step starts again from the intended velocity the list holds.
        Joint joint = listed;
        const JointLimits2D& limits = joint.joint->limits;
        // Without a connected body the hinge is tied to the world, which doesn't turn.
        const float connected = joint.joint->connectedBody ? joint.joint->connectedBody->Rotation() : 0.0f;
        // Limits of -30 and 90 have their middle at 30; with the connected body at 0 and this one
        // at 10 degrees, the distance is -40 degrees, then turned into radians.
        const float distance = (connected - (limits.min + limits.max) / 2 - joint.body->Rotation()) * Math::Deg2Rad;
        const float velocity = joint.body->AngularVelocity() * Math::Deg2Rad;
        float torque = 0;
        joint.motor.CalculateForce(distance, velocity, joint.body->Inertia(), torque);
        joint.body->AddTorque(torque);
    }
}

}  // namespace Korvel::HyperCasualSetup::GamePlay
