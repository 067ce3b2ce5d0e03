/*
 * Turns a press and drag into an axis and places the stick's visuals to match. A press sets
 * `_origin` to the finger, drags measure from there and may pull it along, and a release zeroes
 * the axis and raises OnRelease. Finger and origin are both in this object's space, so they can be
 * subtracted directly.
 */
#include "frame/touch/joystick.h"

#include "engine/render/camera.h"
#include "frame/widgets/ui_extensions.h"

namespace Korvel::UI {

void Joystick::Describe(Fields<Joystick>& fields) {
    fields.Add("radius", &Joystick::radius)
        .Add("followFingerRadius", &Joystick::followFingerRadius)
        .Add("visualOffset", &Joystick::visualOffset)
        .Add("thumbMovementRate", &Joystick::thumbMovementRate)
        .Add("backgroundVisual", &Joystick::backgroundVisual)
        .Add("thumbVisual", &Joystick::thumbVisual)
        .Add("_visualsEnabled", &Joystick::_visualsEnabled)
        .Add("visibleWhileResting", &Joystick::visibleWhileResting)
        .Add("visualsRestPosition", &Joystick::visualsRestPosition);
}

Ray Joystick::WorldOriginRay() {
    const Vector3 point = GetTransform().TransformPoint(Vector3(_origin));
    const Ref<Camera> camera = GetCanvas()->ShowingCamera();
    // With no camera there is no eye to start from, so the ray starts at the stick's centre.
    if (!camera) return {point, Vector3::Back()};
    const Vector3 eye = camera->GetTransform().Position();
    return {eye, point - eye};
}

Ref<Canvas> Joystick::GetCanvas() {
    if (_canvas) return _canvas;
    _canvas = Canvas::Above(*this);
    const auto own = GetComponent<Canvas>();
    // Only a canvas on this very object is given the main camera, and only if it has none.
    if (own && !own->worldCamera) own->worldCamera = Camera::Main();
    return _canvas;
}

RectTransform& Joystick::GetRectTransform() {
    return RectTransform::Of(*this);
}

void Joystick::SetVisualsEnabled(bool enabled) {
    if (std::exchange(_visualsEnabled, enabled) != enabled) ApplyVisibility();
}

void Joystick::OnPointerDown(PointerEvent& event) {
    // Further presses are ignored while one is held, so they do not move the centre.
    if (std::exchange(_pressed, true)) return;
    ApplyVisibility();
    _origin = FingerOf(event);
    _axis = {};
    RefreshVisuals();
    event.useDragThreshold = false;
}

void Joystick::OnDrag(PointerEvent& event) {
    _isDragging = true;
    const Vector2 finger = FingerOf(event);
    const Vector2 reach = finger - _origin;
    const float length = reach.Magnitude();
    // A finger exactly on the centre has no direction, and the divisions below need a length above
    // zero.
    if (length == 0) return;

    // `reach` was measured before the centre moves, so the axis is unaffected. With radius 50 and
    // followFingerRadius 100, a finger 200 to the right pulls the centre to 100 behind it and
    // gives 200 / 200 = 1; a finger 25 away leaves the centre and gives 25 / 50 = 0.5.
    if (length > followFingerRadius) _origin = finger - reach / length * followFingerRadius;
    _axis = reach / std::max(length, radius);
    RefreshVisuals();
}

void Joystick::OnPointerUp(PointerEvent&) {
    _axis = {};
    _pressed = false;
    ApplyVisibility();
    // Raised last, so listeners already see a zero axis, no press and no drag.
    OnRelease(std::exchange(_isDragging, false));
}

Vector2 Joystick::FingerOf(const PointerEvent& event) {
    return UIExtensions::ToLocal(GetTransform(), GetCanvas()->GetRectTransform(), event.position);
}

void Joystick::ApplyVisibility() {
    const bool inUse = _visualsEnabled && _pressed;
    for (const Ref<RectTransform>& visual : {backgroundVisual, thumbVisual}) {
        if (!visual) continue;
        // Visuals that show at rest depend on `_visualsEnabled` alone; the others also need a
        // press.
        visual->GetSceneObject().SetActive(visibleWhileResting ? _visualsEnabled : inUse);
        if (visibleWhileResting && !inUse) visual->SetAnchoredPosition(visualsRestPosition);
    }
}

void Joystick::RefreshVisuals() {
    // With radius 50, rate 1 and axis (0.5, 0), the thumb sits 25 to the right of the background.
    const Vector3 thumbShift(_axis * (radius * thumbMovementRate));
    if (backgroundVisual) backgroundVisual->GetTransform().SetLocalPosition(VisualCenter());
    if (thumbVisual) thumbVisual->GetTransform().SetLocalPosition(VisualCenter() + thumbShift);
}

}  // namespace Korvel::UI
