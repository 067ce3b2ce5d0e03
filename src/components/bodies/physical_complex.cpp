/*
 * Watches a set of joints and breaks those under too much load. Start schedules two things on the
 * player's fixed action manager: FindParts, which resolves the listed ids to spawned bodies and
 * joints, and TestBreaks, which compares each enabled joint with its threshold. A break disables
 * the joint, spawns the effect, then tells the callback and the Broken output.
 */
#include "components/bodies/physical_complex.h"

#include "components/spawners/prefab_spawner_component.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/transform.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void PhysicalComplexData::JointData::Describe(Fields<JointData>& fields) {
    fields.Add("breakForce", &JointData::breakForce);
}

// Nothing to store: the body is found at run time, and the map key alone names its spawner.
void PhysicalComplexData::RigidbodyData::Describe(Fields<RigidbodyData>& /*fields*/) {}

void PhysicalComplexData::Describe(Fields<PhysicalComplexData>& fields) {
    fields.Base<BaseComponent>()
        .Add("jointDatas", &PhysicalComplexData::jointDatas)
        .Add("physicalBodies", &PhysicalComplexData::physicalBodies)
        .Add("breakForceMultiplayer", &PhysicalComplexData::breakForceMultiplayer)
        .Add("breakTorqueMultiplayer", &PhysicalComplexData::breakTorqueMultiplayer)
        .Add("massMultiplayer", &PhysicalComplexData::massMultiplayer)
        .Add("breakForceTime", &PhysicalComplexData::breakForceTime)
        .Add("breakEffect", &PhysicalComplexData::breakEffect)
        .Add("_connections", &PhysicalComplexData::_connections);
}

void PhysicalComplexData::Start(const InitArgs& args) {
    _initArgs = args;
    ActionManager& fixed = args.player->FixedActionManager();
    _breakTest = fixed.DoRoutine(Bind(this, &PhysicalComplexData::TestBreaks));
    // Put off rather than done here, because FindParts needs the spawners' instances to exist
    // already.
    fixed.DoTimedAction(0, {}, Bind(this, &PhysicalComplexData::FindParts));
}

Value PhysicalComplexData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& /*input*/) {
    return index == 0 ? Value(*this) : Value();
}

void PhysicalComplexData::FindParts(const Value& /*data*/, bool completed) {
    // A timed action that was cut short must not resolve anything.
    if (!completed) return;
    for (auto& [id, entry] : physicalBodies) {
        const Ref<PrefabSpawnerData> spawner = _initArgs.GetComponent<PrefabSpawnerData>(id);
        const Ref<RigidBody2D> body =
            spawner && spawner->Instance() ? spawner->Instance()->GetComponent<RigidBody2D>() : nullptr;
        // A missing spawner, one with no instance and an instance without a body all end here.
        if (!body)
            throw InvalidOperation(fmt::format("Component {} spawns no 2D rigid body to hold together.", int(id)));
        // Scales the current mass, so this must run once: with a factor of 1.5 a mass of 2 becomes
        // 3, and a second pass would make it 4.5.
        body->SetMass(body->Mass() * massMultiplayer);
        entry.body = body;
    }
    for (auto& [id, entry] : jointDatas) {
        entry.jointData = _initArgs.GetComponent<JointComponentData>(id);
        if (!entry.jointData) throw InvalidOperation(fmt::format("Component {} is no joint to break.", int(id)));
    }
}

void PhysicalComplexData::TestBreaks(float /*accumulatedTime*/) {
    for (const auto& [id, entry] : jointDatas) {
        // The joint is empty until FindParts has run, so an early test passes over it.
        const Ref<Joint2D> joint = entry.jointData ? entry.jointData->Joint() : nullptr;
        // Break disables the joint, so this check also keeps it from breaking again on the next
        // test.
        if (!joint || !joint->Enabled()) continue;
        if (IsOverloaded(*joint, entry.breakForce)) Break(*joint, entry);
    }
}

bool PhysicalComplexData::IsOverloaded(const Joint2D& joint, float breakForce) const {
    const float force = breakForceMultiplayer * breakForce;
    // Compares squares to avoid a root. With breakForce 100 and a multiplier of 1.5 the limit is
    // 150, squared 22500; a reaction of (120, 100) gives 24400 and breaks the joint.
    if (joint.ReactionForce(breakForceTime).SqrMagnitude() > force * force) return true;
    // Signed on purpose: a structure twisted the other way holds however hard it is twisted.
    return joint.ReactionTorque(breakForceTime) > breakTorqueMultiplayer * breakForce;
}

void PhysicalComplexData::Break(Joint2D& joint, const JointData& data) {
    // Comes first, so that the effect, the callback and the receivers of Broken find the joint
    // already off.
    joint.SetEnabled(false);
    // The anchor is in the joint's local space; the effect and both notices need a world point.
    const Vector3 point = joint.GetTransform().TransformPoint(Vector3(joint.anchor.x, joint.anchor.y, 0));
    Transform& playerTransform = _initArgs.player->GetTransform();
    breakEffect.SpawnItemAtWorld(point, &playerTransform);
    // Runs inside the loop of TestBreaks, and data refers to the entry in jointDatas itself.
    if (onBreak) onBreak(data, point);
    Fire(Broken, point);
}

}  // namespace Korvel::Core::Components
