#include "components/colliders/collider_component.h"

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "level/model/level.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void ColliderData::Describe(Fields<ColliderData>& fields) {
    fields.Base<BaseComponent>()
        .Add("shape", &ColliderData::shape)
        .Add("rotation", &ColliderData::rotation)
        .Add("_parent", &ColliderData::_parent)
        .Add("_disabled", &ColliderData::_disabled)
        .Add("isTrigger", &ColliderData::isTrigger)
        .Add("points", &ColliderData::points)
        .Add("layer", &ColliderData::layer)
        .Add("layerMask", &ColliderData::layerMask)
        .Add("material", &ColliderData::material)
        .Add("mode", &ColliderData::mode)
        .Add("activation", &ColliderData::activation)
        .Add("_connections", &ColliderData::_connections);
}

void ColliderData::Start(const InitArgs& args) {
    EnsureLayer(*args.player->level);
    _enterEnabled = _exitEnabled = !_disabled;
    if (_connections.GetConnectionCount(AskForBodies) > 0) {
        args.player->FixedActionManager().DoTimedAction(0, {}, Bind(this, [this](const Value&, bool completed) {
                                                            if (completed) ListenToBodies();
                                                        }));
    }
    if (shape.shape != Collider2DShape::Shape::None) MakeCollider(args);
}

Value ColliderData::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case Enable:
        case Disable: Switch(index == Enable); break;
        case SetLayer:
            layer = Math::ToInt(input.As<float>());
            if (_collider) _collider->GetSceneObject().SetLayer(layer);
            break;
        case SetLayerMask: layerMask = Math::ToInt(input.As<float>()); break;
    }
    return {};
}

void ColliderData::ListenToBodies() {
    auto answers = _connections.Invoke(this, AskForBodies, {}, Siblings());
    while (answers.MoveNext()) {
        const Ref<RigidBody2D> body = answers.Current().AsRef<RigidBody2D>();
        if (!body) continue;
        _callbacks = body->GetSceneObject().AddComponent<Collision2DCallbacks>();
        _callbacks->listener = this;
    }
}

void ColliderData::MakeCollider(const InitArgs& args) {
    SceneObject& object = SceneObject::Create("trigger", args.parentTr);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalRotation(rotation);
    object.SetLayer(layer);
    // A shape that was never given points gets them here, so the collider is made of defined values.
    shape.EnsureData();
    _collider = shape.AddCollider(object);
    _collider->SetTrigger(isTrigger);
    _collider->SetEnabled(!_disabled);
    _collider->SetMaterial(material);
    if (isTrigger) {
        object.AddComponent<Trigger2DCallbacks>().listener = this;
    } else {
        object.AddComponent<Collision2DCallbacks>().listener = this;
    }
}

void ColliderData::Switch(bool on) {
    if (_collider) _collider->SetEnabled(on);
    _enterEnabled = _exitEnabled = on;
    // Whatever was inside is forgotten with the collider, so that the next entrant counts as the first.
    if (!on) _itemCount = 0;
}

void ColliderData::Enter(Collider2D& other) {
    if (!_enterEnabled || !Admits(other)) return;
    switch (activation) {
        case Activation::OneTime:
            _enterEnabled = false;
            if (_collider) _collider->SetEnabled(false);
            break;
        case Activation::CumulativeEnterExit:
            if (!CountIn()) return;
            break;
        default: break;
    }
    Fire(Entered, other.Body());
}

void ColliderData::Exit(Collider2D& other) {
    if (!_exitEnabled || !Admits(other)) return;
    switch (activation) {
        case Activation::OneTime: _exitEnabled = false; break;
        case Activation::CumulativeEnterExit:
            if (!CountOut()) return;
            break;
        default: break;
    }
    Fire(Exited, other.Body());
}

}  // namespace Korvel::Core::Components
