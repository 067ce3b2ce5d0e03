/*
 * Supplies the 2D half of a collider component, mapping the base's requests onto 2D colliders,
 * bodies and callbacks. Contacts of its own collider and of the bodies from output 2 run through
 * the same callbacks into `Enter` and `Exit`, where the base filters and counts them together. No
 * list of bodies is kept here, since the base's enter and exit switches stop their reports.
 */
#include "components/colliders/collider_component.h"

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/scene_object.h"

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

void ColliderData::TriggerBegan2D(Trigger2DCallbacks&, Collider2D& other) {
    Enter(other);
}

void ColliderData::TriggerEnded2D(Trigger2DCallbacks&, Collider2D& other) {
    Exit(other);
}

void ColliderData::CollisionBegan2D(Collision2DCallbacks&, const Collision2D& collision) {
    Enter(collision.other);
}

void ColliderData::CollisionEnded2D(Collision2DCallbacks&, const Collision2D& collision) {
    Exit(collision.other);
}

Value ColliderData::BodyOf(const ColliderBase& other) const {
    // The cast relies on the callbacks above, which hand on 2D colliders and nothing else.
    return static_cast<const Collider2D&>(other).Body();
}

Ref<Collider2D> ColliderData::Collider() const {
    return OwnCollider().As<Collider2D>();
}

ColliderBase& ColliderData::AddCollider(SceneObject& object) {
    // A shape that was never given points gets them here, so the collider is made of defined values.
    shape.EnsureData();
    // Null only for `None`, which the base's `HasShape` check keeps out.
    return *shape.AddCollider(object);
}

void ColliderData::ListenTo(SceneObject& object, bool triggers) {
    if (triggers) {
        object.AddComponent<Trigger2DCallbacks>().listener = this;
    } else {
        object.AddComponent<Collision2DCallbacks>().listener = this;
    }
}

void ColliderData::ListenToBody(const Value& answer) {
    // Passing false asks for solid contacts whatever `isTrigger` says, as that flag describes this
    // component's own collider. An answer that yields no 2D body is dropped.
    if (const Ref<RigidBody2D> body = answer.AsRef<RigidBody2D>()) ListenTo(body->GetSceneObject(), false);
}

}  // namespace Korvel::Core::Components
