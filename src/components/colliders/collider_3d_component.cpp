#include "components/colliders/collider_3d_component.h"

#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"
#include "level/model/level.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void Collider3DData::Describe(Fields<Collider3DData>& fields) {
    fields.Base<BaseComponent>()
        .Add("rotation", &Collider3DData::rotation)
        .Add("_disabled", &Collider3DData::_disabled)
        .Add("isTrigger", &Collider3DData::isTrigger)
        .Add("material", &Collider3DData::material)
        .Add("mode", &Collider3DData::mode)
        .Add("activation", &Collider3DData::activation)
        .Add("shape", &Collider3DData::shape)
        .Add("_parent", &Collider3DData::_parent)
        .Add("hasRigidbody", &Collider3DData::hasRigidbody)
        .Add("layer", &Collider3DData::layer)
        .Add("layerMask", &Collider3DData::layerMask)
        .Add("_connections", &Collider3DData::_connections);
}

void Collider3DData::Start(const InitArgs& args) {
    EnsureLayer(*args.player->level);
    if (_connections.GetConnectionCount(AskForBodies) > 0) {
        args.player->FixedActionManager().DoTimedAction(0, {}, Bind(this, [this](const Value&, bool completed) {
                                                            if (completed) ListenToBodies();
                                                        }));
    }
    if (shape.shape != Collider3DShape::Shape::None) MakeCollider(args);
}

Value Collider3DData::HandleInput(ILogicComponent*, int index, const Value& input) {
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

void Collider3DData::ListenToBodies() {
    auto answers = _connections.Invoke(this, AskForBodies, {}, Siblings());
    while (answers.MoveNext()) {
        const Ref<RigidBody> body = answers.Current().AsRef<RigidBody>();
        if (!body) continue;
        CollisionCallbacks& callbacks = body->GetSceneObject().AddComponent<CollisionCallbacks>();
        callbacks.listener = this;
        _callbacks.emplace_back(&callbacks);
    }
}

void Collider3DData::MakeCollider(const InitArgs& args) {
    SceneObject& object = SceneObject::Create("trigger3D", args.parentTr);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalRotation(rotation);
    object.SetLayer(layer);
    // A shape that was never given points gets them here, so the collider is made of defined values.
    shape.EnsureData();
    _collider = shape.AddCollider(object);
    _collider->SetTrigger(isTrigger);
    _collider->SetEnabled(!_disabled);
    _collider->SetMaterial(material);
    if (hasRigidbody) object.AddComponent<RigidBody>([](RigidBody& body) { body.SetKinematic(true); });
    if (isTrigger) {
        object.AddComponent<TriggerCallbacks>().listener = this;
    } else {
        object.AddComponent<CollisionCallbacks>().listener = this;
    }
}

void Collider3DData::Switch(bool on) {
    if (_collider) _collider->SetEnabled(on);
    // A 3D collider that is switched off reports no exits, so what was inside is forgotten here.
    if (!on) _itemCount = 0;
}

void Collider3DData::Enter(Korvel::Collider& other) {
    if (!Admits(other)) return;
    switch (activation) {
        case Activation::OneTime:
            if (_collider) _collider->SetEnabled(false);
            // Every body from output 2 falls silent with it, not only the last one.
            for (const Ref<CollisionCallbacks>& callbacks : _callbacks) {
                if (callbacks) callbacks->listener = {};
            }
            break;
        case Activation::CumulativeEnterExit:
            if (!CountIn()) return;
            break;
        default: break;
    }
    Fire(Entered, other.Body());
}

void Collider3DData::Exit(Korvel::Collider& other) {
    if (!Admits(other)) return;
    if (activation == Activation::CumulativeEnterExit && !CountOut()) return;
    Fire(Exited, other.Body());
}

}  // namespace Korvel::Core::Components
