/*
 * Scales the speed of runners inside the trigger. Entering adds the belt as a modifier, while
 * leaving only removes the runner from the set; the next Modify sees that and ends the modifier.
 */
#include "game/runner/props/conveyor_belt.h"

#include "engine/render/mesh_renderer.h"
#include "game/runner/runner_controller.h"

namespace Korvel::Runner {

void ConveyorBelt::Describe(Fields<ConveyorBelt>& fields) {
    fields.Add("rd", &ConveyorBelt::rd)
        .Add("speedFactor", &ConveyorBelt::speedFactor)
        .Add("textureOffsetSpeed", &ConveyorBelt::textureOffsetSpeed)
        .Add("materialIndex", &ConveyorBelt::materialIndex);
}

bool ConveyorBelt::Modify(float, MoveData& data, Pose&, RunnerController& controller) {
    // `data` is a fresh copy each frame, so the factor doesn't build up: 5 becomes 2.5 every time.
    data.speed *= speedFactor;
    return characterEntered.contains(controller);
}

void ConveyorBelt::OnFrame() {
    _offsetY += Time::Delta() * textureOffsetSpeed;
    if (rd) rd->GetAppearance(materialIndex).textureOffset = Vector2(0, _offsetY);
}

void ConveyorBelt::OnTriggerBegan(Collider& other) {
    const auto runner = other.GetComponent<RunnerController>();
    // A second collider of the same runner fails the insert and adds nothing.
    if (runner && characterEntered.insert(runner).second) runner->AddModifier(Retain(*this));
}

void ConveyorBelt::OnTriggerEnded(Collider& other) {
    characterEntered.erase(other.GetComponent<RunnerController>());
}

}  // namespace Korvel::Runner
