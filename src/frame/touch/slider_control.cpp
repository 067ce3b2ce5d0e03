/*
 * Converts a finger's place within `limits` to a ratio from 0 to 1, then to a value from -1 to 1,
 * and poses the animator from that value. Press and drag go through UpdateProgress, and Release
 * returns to the middle. One finger is followed at a time, by its id.
 */
#include "frame/touch/slider_control.h"

#include "engine/animator/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Korvel::UI {

void SliderControl::Describe(Fields<SliderControl>& fields) {
    fields.Add("limits", &SliderControl::limits)
        .Add("animator", &SliderControl::animator)
        .Add("dragProgressAnimation", &SliderControl::dragProgressAnimation)
        .Add("group", &SliderControl::group)
        .Add("direction", &SliderControl::direction)
        .Add("offsetRelativeToTouchDown", &SliderControl::offsetRelativeToTouchDown);
}

bool SliderControl::Enabled() const {
    return group->interactable;
}

void SliderControl::SetEnabled(bool enabled) {
    group->interactable = enabled;
    if (!enabled) Release();
}

void SliderControl::Release() {
    _pressedId = c_noPointerId;
    UpdateRatio(Middle);
}

void SliderControl::UpdateRatio(float ratio) {
    // Ratios 0, 0.5 and 1 become -1, 0 and 1; UpdateAnimation does the reverse.
    _value = (ratio - Middle) * 2;
    UpdateAnimation();
}

void SliderControl::UpdateProgress(const PointerEvent& event) {
    UpdateRatio(ToRatio(event, offsetRelativeToTouchDown ? _startRatio : Middle));
}

float SliderControl::ToRatio(const PointerEvent& event, float offsetRatio) {
    const Rect area = limits->GetRect();
    const int axis = direction == Direction::Horizontal ? 0 : 1;
    const std::optional<Vector2> finger = GetCanvas()->ScreenToLocal(limits->GetTransform(), event.position);
    // A finger that cannot be mapped, or an area without length, counts as the middle, which also
    // avoids dividing by zero.
    if (!finger || area.Size()[axis] == 0) return Middle;
    const float fraction = (*finger - area.Min())[axis] / area.Size()[axis];
    // Clamped only after the shift, so a finger past the end of the area can still make up for an
    // off-centre start. On a length of 200, a finger at 150 gives 0.75; with an `offsetRatio` of
    // 0.6 that becomes 0.65, a value of 0.3.
    return Math::Clamp01(fraction - (offsetRatio - Middle));
}

Ref<Canvas> SliderControl::GetCanvas() {
    if (!_canvas) _canvas = Canvas::Above(*this);
    return _canvas;
}

void SliderControl::OnPointerDown(PointerEvent& event) {
    if (Pressed()) return;
    _pressedId = event.pointerId;
    if (offsetRelativeToTouchDown) {
        // Only the start is recorded, so the value does not change until the finger drags. In the
        // other mode it jumps to the finger at once.
        _startRatio = ToRatio(event, Middle);
    } else {
        UpdateProgress(event);
    }
}

void SliderControl::OnDrag(PointerEvent& event) {
    if (event.pointerId == _pressedId) UpdateProgress(event);
}

void SliderControl::OnPointerUp(PointerEvent& event) {
    if (event.pointerId == _pressedId) Release();
}

void SliderControl::UpdateAnimation() {
    if (!animator || !animator->IsInitialized()) return;
    animator->Play(dragProgressAnimation, 0, _value / 2 + Middle);
    // Advancing by zero applies the sought pose without moving time on, and zero speed then holds
    // it there.
    animator->Advance(0);
    animator->speed = 0;
}

}  // namespace Korvel::UI
