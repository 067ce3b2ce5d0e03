/*
 * Adds smoothed steering to the one-finger control. Each frame, OnFrame takes how far the finger
 * moved since the last one, scales it, lets PinnedAtEdges override axes on which the finger is
 * outside `swipeArea`, and eases `_input` towards the result. Without a finger the input drops to
 * zero at once, with no easing.
 */
#include "frame/touch/swipe_navigation_control.h"

#include "engine/render/camera.h"
#include "foundation/utilities/math_extensions.h"
#include "frame/widgets/ui_extensions.h"

namespace Korvel::UI {
namespace {

/// How much of the way to its target the input goes in a sixtieth of a second.
constexpr float SmoothingRate = 0.2f;

}  // namespace

void SwipeNavigationControl::Describe(Fields<SwipeNavigationControl>& fields) {
    fields.Base<SinglePointerControl>()
        .Add("edgeInput", &SwipeNavigationControl::edgeInput)
        .Add("sensitivity", &SwipeNavigationControl::sensitivity)
        .Add("swipeArea", &SwipeNavigationControl::swipeArea);
}

Vector2 SwipeNavigationControl::ToLocal(const RectTransform& canvasRect, const RectTransform& rect,
                                        Vector2 screenPosition) {
    return UIExtensions::ToLocal(rect.GetTransform(), canvasRect, screenPosition);
}

void SwipeNavigationControl::OnCreate() {
    // The base has to run first, since it finds `_canvas`.
    SinglePointerControl::OnCreate();
    if (!_canvas->worldCamera) _canvas->worldCamera = Camera::Main();
}

void SwipeNavigationControl::OnPointerDown(PointerEvent& event) {
    // Checked before the base call, which makes `Pressed` true. A second finger leaves the memory
    // alone, while a new press forgets where the last one ended, so no jump between the two is
    // counted as movement.
    if (!Pressed()) _lastPointer.reset();
    SinglePointerControl::OnPointerDown(event);
}

void SwipeNavigationControl::OnFrame() {
    if (!Pressed()) {
        _input = {};
        return;
    }
    const Vector2 pointer = PointerPosition();
    // The first frame of a press has no earlier point and falls back to the current one, giving
    // zero movement.
    const Vector2 moved = pointer - std::exchange(_lastPointer, pointer).value_or(pointer);
    const Vector2 target = PinnedAtEdges(moved * sensitivity);
    // A move of 10 at sensitivity 0.1 gives a target of 1; from 0, a frame of a sixtieth of a
    // second brings the input to 0.2, and a second such frame to 0.36.
    _input += (target - _input) * MathExtensions::CalculateLerpAmount(SmoothingRate, Time::Delta());
}

Vector2 SwipeNavigationControl::PinnedAtEdges(Vector2 target) const {
    if (!swipeArea) return target;
    const Vector2 finger = ToLocal(*_canvasTr, *swipeArea, _lastEvent->position);
    const Rect area = swipeArea->GetRect();
    for (const int axis : {0, 1}) {
        // Replaces the movement, so a finger held still outside keeps steering. Axes are separate:
        // past the right edge only, x becomes `edgeInput` and y still follows the finger.
        if (finger[axis] < area.Min()[axis]) target[axis] = -edgeInput;
        if (finger[axis] > area.Max()[axis]) target[axis] = edgeInput;
    }
    return target;
}

}  // namespace Korvel::UI
