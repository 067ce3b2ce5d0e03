#include "samples/finger_drag.h"

#include "engine/core/math/ray.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Korvel::Samples {

void FingerDrag::Describe(Fields<FingerDrag>& fields) {
    fields.Add("reach", &FingerDrag::reach)
        .Add("stiffness", &FingerDrag::stiffness)
        .Add("damping", &FingerDrag::damping)
        .Add("leash", &FingerDrag::leash)
        .Add("tether", &FingerDrag::tether);
}

void FingerDrag::OnStart() {
    _rest = GetTransform().Position();
}

void FingerDrag::OnFrame() {
    Transform& transform = GetTransform();
    if (Input::WasPointerPressed()) {
        const std::optional<Vector3> pressed = Pointed();
        _held = pressed && Vector3::Distance(*pressed, transform.Position()) <= reach;
    }
    if (!Input::IsPointerHeld()) _held = false;

    const float delta = Time::Delta();
    if (_held) {
        const std::optional<Vector3> pointed = Pointed();
        if (!pointed) return;
        Vector3 target = *pointed;
        // Held on a leash, the object stops on the line from the tether to the finger: what hangs between the two
        // is drawn out straight towards the finger, and it can't be pulled over the rest of the scene.
        Vector3 from = tether ? tether->Position() : _rest;
        from.z = _rest.z;
        const Vector3 away = target - from;
        if (leash > 0 && away.Magnitude() > leash) target = from + away.Normalized() * leash;
        if (delta > 0) _velocity = (target - transform.Position()) / delta;
        transform.SetPosition(target);
        return;
    }
    _velocity += ((_rest - transform.Position()) * stiffness - _velocity * damping) * delta;
    transform.SetPosition(transform.Position() + _velocity * delta);
}

std::optional<Vector3> FingerDrag::Pointed() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    const std::optional<float> along = Plane(Vector3::Back(), _rest).Raycast(ray);
    return along ? std::optional(ray.GetPoint(*along)) : std::nullopt;
}

}  // namespace Korvel::Samples
