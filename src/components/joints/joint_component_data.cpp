#include "components/joints/joint_component_data.h"

#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/transform.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void JointComponentData::Describe(Fields<JointComponentData>& fields) {
    fields.Base<BaseComponent>();
}

void JointComponentData::Start(const InitArgs& args) {
    _initArgs = args;
    // Waits a step, so that every component of the level has started and can answer with its body.
    args.player->FixedActionManager().DoTimedAction(0, {}, Bind(this, &JointComponentData::OnDelayedStart));
}

void JointComponentData::OnDelayedStart(const Value& /*data*/, bool completed) {
    // A level that ends before the first step has no bodies left to join.
    if (completed) Build();
}

JointComponentData::Bodies JointComponentData::AskForBodies() {
    const Value carrying = Fire(CarryingBody);
    Bodies bodies{carrying.AsRef<RigidBody2D>(), Fire(ConnectedBody).AsRef<RigidBody2D>()};
    if (!bodies.carrying)
        throw InvalidOperation(
            fmt::format("A joint needs a 2D rigid body on its output 0, not {}.", carrying.ToString()));
    return bodies;
}

Vector2 JointComponentData::LocalPointOf(const Ref<RigidBody2D>& body) const {
    const Vector3 world = _initArgs.parentTr ? _initArgs.parentTr->TransformPoint(position) : position;
    return body ? body->GetTransform().InverseTransformPoint(world).XY() : world.XY();
}

}  // namespace Korvel::Core::Components
