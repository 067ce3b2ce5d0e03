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
    args.player->FixedRoutineManager().DoRoutine(Bind(this, &MouseInputData::Poll));
}

void MouseInputData::Poll() {
    const bool held = Input::IsPointerHeld();
    if (held || updateOnHover) ReportPoint();
    if (std::exchange(_pressed, held) != held) Fire(held ? Pressed : Released);
}

void MouseInputData::ReportPoint() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    if (const auto distance = Plane(normal, center).Raycast(ray)) Fire(PointOnPlane, ray.GetPoint(*distance));
}

}  // namespace Korvel::Core::Components
