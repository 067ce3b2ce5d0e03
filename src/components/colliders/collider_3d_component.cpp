/*
 * Supplies the 3D half of a collider component: the base decides when to build, listen and report,
 * and the overrides here do it with 3D types. Trigger and collision callbacks both end in the
 * base's `Enter` and `Exit`, so one filter serves them all. Callbacks attached to the bodies that
 * answered output 2 are kept in `_callbacks`, which `SilenceBodies` walks.
 */
#include "components/colliders/collider_3d_component.h"

#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/scene/scene_object.h"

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

void Collider3DData::TriggerBegan(TriggerCallbacks&, Korvel::Collider& other) {
    Enter(other);
}

void Collider3DData::TriggerEnded(TriggerCallbacks&, Korvel::Collider& other) {
    Exit(other);
}

void Collider3DData::CollisionBegan(CollisionCallbacks&, const Collision& collision) {
    Enter(collision.other);
}

void Collider3DData::CollisionEnded(CollisionCallbacks&, const Collision& collision) {
    Exit(collision.other);
}

Value Collider3DData::BodyOf(const ColliderBase& other) const {
    // The downcast holds because `Enter` and `Exit` get their colliders from the four 3D callbacks
    // above.
    return static_cast<const Korvel::Collider&>(other).Body();
}

Ref<Korvel::Collider> Collider3DData::Collider() const {
    return OwnCollider().As<Korvel::Collider>();
}

ColliderBase& Collider3DData::AddCollider(SceneObject& object) {
    // A shape that was never given points gets them here, so the collider is made of defined values.
    shape.EnsureData();
    // The dereference needs a shape other than `None`, for which the shape returns null; the
    // base's `Start` checks `HasShape` before it comes here.
    Korvel::Collider& collider = *shape.AddCollider(object);
    if (hasRigidbody) object.AddComponent<RigidBody>([](RigidBody& body) { body.SetKinematic(true); });
    return collider;
}

void Collider3DData::ListenTo(SceneObject& object, bool triggers) {
    if (triggers) {
        object.AddComponent<TriggerCallbacks>().listener = this;
    } else {
        object.AddComponent<CollisionCallbacks>().listener = this;
    }
}

void Collider3DData::ListenToBody(const Value& answer) {
    const Ref<RigidBody> body = answer.AsRef<RigidBody>();
    if (!body) return;
    CollisionCallbacks& callbacks = body->GetSceneObject().AddComponent<CollisionCallbacks>();
    callbacks.listener = this;
    // Kept because a body's contacts arrive through the body's own object, so switching this
    // component's collider off does not stop them.
    _callbacks.emplace_back(&callbacks);
}

void Collider3DData::SilenceBodies() {
    for (const Ref<CollisionCallbacks>& callbacks : _callbacks) {
        // An empty reference is passed over. Clearing the listener leaves the callback component
        // on the body.
        if (callbacks) callbacks->listener = {};
    }
}

}  // namespace Korvel::Core::Components
