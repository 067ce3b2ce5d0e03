/*
 * Latches onto the first finger that presses and ignores others until it lifts or Release is
 * called. `_pressedId` says which finger is followed, and `_lastEvent` supplies the positions and
 * rays that are polled. OnCreate finds the canvas that these conversions need, so a derived class
 * has to call it before using them.
 */
#include "frame/touch/single_pointer_control.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "frame/widgets/ui_extensions.h"

namespace Korvel::UI {

void SinglePointerControl::Describe(Fields<SinglePointerControl>& fields) {
    fields.Add("group", &SinglePointerControl::group).Add("visual", &SinglePointerControl::visual);
}

void SinglePointerControl::OnCreate() {
    _canvas = Canvas::Above(*this);
    _canvasTr = _canvas->GetRectTransform();
    SetVisualEnabled(false);
}

Ray SinglePointerControl::PointerRay() const {
    return GetCamera()->ScreenPointToRay(_lastEvent->position);
}

Ray SinglePointerControl::PressPointerRay() const {
    return GetCamera()->ScreenPointToRay(_lastEvent->pressPosition);
}

Ref<Camera> SinglePointerControl::GetCamera() const {
    return _canvas->ShowingCamera();
}

Vector2 SinglePointerControl::ToLocal(Vector2 screenPosition) const {
    return UIExtensions::ToLocal(GetTransform(), *_canvasTr, screenPosition);
}

bool SinglePointerControl::Enabled() const {
    return group->interactable;
}

void SinglePointerControl::SetEnabled(bool enabled) {
    // Both flags are set together, but Enabled reads back only `interactable`.
    group->interactable = group->blocksRaycasts = enabled;
    if (!enabled) Release();
}

void SinglePointerControl::Release() {
    // With the id cleared, later drags and the lift of the same finger no longer match and are
    // ignored. `Pressed` turns false at once, while `_previousPressed` waits for OnLateFrame,
    // which is what makes IsUp true in between.
    _pressedId = c_noPointerId;
    SetVisualEnabled(false);
}

bool SinglePointerControl::VisualEnabled() const {
    return visual && visual->GetSceneObject().IsActiveSelf();
}

void SinglePointerControl::SetVisualEnabled(bool enabled) {
    if (visual) visual->GetSceneObject().SetActive(enabled);
}

void SinglePointerControl::UpdateVisual(Vector2 localPosition) {
    if (visual) visual->GetTransform().SetLocalPosition(Vector3(localPosition));
}

void SinglePointerControl::OnPointerDown(PointerEvent& event) {
    if (Pressed()) return;
    event.useDragThreshold = false;
    // Must be stored before PressPosition below, which reads it.
    _lastEvent = event;
    _pressedId = event.pointerId;
    SetVisualEnabled(true);
    UpdateVisual(PressPosition());
}

void SinglePointerControl::OnDrag(PointerEvent& event) {
    // The position is read from the event kept at the press, not from the argument.
    if (event.pointerId == _pressedId) UpdateVisual(PointerPosition());
}

void SinglePointerControl::OnPointerUp(PointerEvent& event) {
    if (event.pointerId != _pressedId) return;
    // From here on the positions and rays have no event to read, so callers must check `Pressed`
    // first.
    _lastEvent = nullptr;
    Release();
}

}  // namespace Korvel::UI
