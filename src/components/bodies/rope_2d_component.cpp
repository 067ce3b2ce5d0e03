/*
 * Builds the rope in Start and ties its ends a step later. Start copies the line template, shapes
 * it, gives its pieces physics and keeps the resulting bodies. HangEnds then asks each output for
 * a body and hinges the matching end piece to it.
 */
#include "components/bodies/rope_2d_component.h"

#include "engine/physics2d/joint_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void Rope2DComponentData::Describe(Fields<Rope2DComponentData>& fields) {
    fields.Base<BaseComponent>()
        .Add("_connections", &Rope2DComponentData::_connections)
        .Add("positions", &Rope2DComponentData::positions)
        .Add("layer", &Rope2DComponentData::layer)
        .Add("lineRes", &Rope2DComponentData::lineRes)
        .Add("physics", &Rope2DComponentData::physics);
}

void Rope2DComponentData::Start(const InitArgs& args) {
    _instance = Instantiate(lineRes, {.parent = args.parentTr});
    _instance->GetTransform().SetLocalPosition(position);
    if (positions.size() >= 2) {
        _instance->Initialize(positions, _instance->Width());
        for (const Ref<Transform>& piece : _instance->GetPieces()) piece->GetSceneObject().SetLayer(layer);
    }
    _bodies = _instance->AddPhysics(physics);
    // Put off to the fixed routine so that components started after this one can answer the
    // outputs.
    args.player->FixedRoutineManager().DoAction(Bind(this, &Rope2DComponentData::HangEnds));
}

void Rope2DComponentData::HangEnds(bool completed, const Value& /*data*/) {
    if (!completed || _bodies.empty()) return;
    Hang(FirstEnd, *_bodies.front().body, {0, 0});
    // The first piece hinges at its own origin, the last at a height read from the line for that
    // piece's index.
    Hang(LastEnd, *_bodies.back().body, {0, (*_instance)[static_cast<int>(_bodies.size()) - 1]});
}

void Rope2DComponentData::Hang(int output, const RigidBody2D& piece, Vector2 anchor) {
    const Ref<RigidBody2D> body = Fire(output).AsRef<RigidBody2D>();
    // An output that yields no body leaves that end free.
    if (!body) return;
    piece.GetSceneObject().AddComponent<HingeJoint2D>([&](HingeJoint2D& hinge) {
        hinge.anchor = anchor;
        hinge.connectedBody = body;
    });
}

}  // namespace Korvel::Core::Components
