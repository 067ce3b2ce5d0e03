/*
 * The pointer is polled by a fixed routine and compared with what the previous poll saw. Held
 * state alone would miss quick taps, so the press count is compared as well.
 */
#include "components/logic/mouse_input_component.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void MouseInputData::Describe(Fields<MouseInputData>& fields) {
    fields.Base<WiredComponent>()
        .Add("center", &MouseInputData::center)
        .Add("normal", &MouseInputData::normal)
        .Add("updateOnHover", &MouseInputData::updateOnHover);
}

void MouseInputData::Start(const InitArgs& args) {
    // Counting from here keeps earlier presses from being reported as a tap.
    _presses = Input::PointerPressCount();
    args.player->FixedRoutineManager().DoRoutine(Bind(this, &MouseInputData::Poll));
}

void MouseInputData::Poll() {
    const bool held = Input::IsPointerHeld();
    const int presses = Input::PointerPressCount();
    const bool pressedBetween = presses != _presses;
    _presses = presses;
    // The point goes out before `Pressed`, so that receivers already know where the press is.
    if (held || updateOnHover || pressedBetween) ReportPoint();

    const bool sameTouch = _pressed && !pressedBetween;
    // If the pointer was held and the count has changed, the old touch ended unseen. It is
    // released first, then the new one is pressed, and released too if it is already up.
    if (_pressed && pressedBetween) Fire(Released);
    if (!sameTouch && (held || pressedBetween)) Fire(Pressed);
    if ((sameTouch || pressedBetween) && !held) Fire(Released);
    _pressed = held;
}

void MouseInputData::ReportPoint() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    if (const auto distance = Plane(normal, center).Raycast(ray)) Fire(PointOnPlane, ray.GetPoint(*distance));
}

}  // namespace Korvel::Core::Components
