/*
 * Freezes a 2D body by making it kinematic at the start, then watches for a pointer press each
 * frame. A press close enough to the object makes the body dynamic and sends it downward, once.
 */
#include "samples/tap_to_drop.h"

#include "engine/core/math/ray.h"
#include "engine/input/input.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Korvel::Samples {

void TapToDrop::Describe(Fields<TapToDrop>& fields) {
    fields.Add("reach", &TapToDrop::reach).Add("speed", &TapToDrop::speed).Add("hint", &TapToDrop::hint);
}

void TapToDrop::OnStart() {
    const Ref<RigidBody2D> body = GetComponent<RigidBody2D>();
    if (body && !_dropped) body->SetBodyType(BodyType2D::Kinematic);
}

void TapToDrop::OnFrame() {
    if (_dropped || !Input::WasPointerPressed()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vector3 at = GetTransform().Position();
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    // The plane passes through the object and faces along z, so the press is measured at the
    // object's own depth. A ray that misses it gives no value, and the press is ignored.
    const std::optional<float> along = Plane(Vector3::Back(), at).Raycast(ray);
    if (along && Vector3::Distance(ray.GetPoint(*along), at) <= reach) Drop();
}

void TapToDrop::Drop() {
    // Set before anything else, so that later presses are ignored even when there is no body.
    _dropped = true;
    if (hint) hint->GetSceneObject().SetActive(false);
    const Ref<RigidBody2D> body = GetComponent<RigidBody2D>();
    if (!body) return;
    body->SetBodyType(BodyType2D::Dynamic);
    body->SetVelocity({0, -speed});
}

}  // namespace Korvel::Samples
