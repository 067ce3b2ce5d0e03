/*
 * Ties a runner's modules together. SetTracker gives it a road and starts MoveUpdate as a routine
 * of the player; MoveUpdate then runs modifiers, movement, ground probe and animation in that
 * order, all sharing this transform and road tracker. The extension functions convert between
 * world space and the anchor's forward and up plane.
 */
#include "game/runner/runner_controller.h"

#include "level/player/level_player.h"

namespace Korvel::Runner {

void RunnerController::Describe(Fields<RunnerController>& fields) {
    fields.Add("animationModule", &RunnerController::animationModule)
        .Add("moveModule", &RunnerController::moveModule)
        .Add("groundModule", &RunnerController::groundModule)
        .Add("moveData", &RunnerController::moveData);
}

Ref<RunnerController> RunnerController::TryGet(const Collider& collider) {
    return collider.GetSceneObject().HasTag(c_tag) ? collider.GetComponent<RunnerController>() : nullptr;
}

void RunnerController::SetTracker(Core::LevelPlayer& player, const RoadTracker& tracker, const Pose& localOffset) {
    _player = player;
    _roadTracker = tracker;
    // Has to come before MoveUpdate can run, as it sets the road's up direction and the first
    // anchor.
    moveModule.Init(localOffset, tracker);
    _lastMoveStart = GetTransform().Position();
    player.GetRoutineManager().DoRoutine(Bind(this, &RunnerController::MoveUpdate));
}

void RunnerController::SetRoadParameters(int pieceIndex, float percentage) {
    _roadTracker.Update(*Road(), pieceIndex, percentage);
}

bool RunnerController::AddModifier(std::shared_ptr<IModifier> modifier) {
    return _modifierManager.AddModifier(std::move(modifier), Time::Now());
}

void RunnerController::MoveUpdate() {
    // A disabled runner keeps its modifiers and unread input, but the modifiers' time runs on.
    if (!Enabled()) return;
    _lastMoveStart = GetTransform().Position();
    // Modifiers change this copy, so their effect ends with the frame and `moveData` keeps its own
    // values.
    moveModule.moveData = moveData;
    const Vector3 position = _modifierManager.Update(*this, moveModule.moveData);
    moveModule.Update(GetTransform(), _roadTracker, groundModule, input.MoveInput, Time::Delta(), position);
    // Probes after the move, so animation sees the new ground, while the move itself used the last
    // frame's.
    groundModule.Update(GetTransform());
    input.Consumed();
    animationModule.Update();
}

void RunnerController::OnCreate() {
    // TryGet looks for this tag before it asks for the component, so without it no collider would
    // count as a runner.
    GetSceneObject().SetTag(std::string(c_tag));
    animationModule.Init(*this);
}

namespace RunnerControllerExtensions {

Vector2 PositionToLocal2D(const RunnerController& controller, Vector3 position) {
    return VelocityToLocal2D(controller, position - controller.AnchorPose().position);
}

Vector2 VelocityToLocal2D(const RunnerController& controller, Vector3 velocity) {
    const Pose anchor = controller.AnchorPose();
    // x is forward and y is up; any sideways part is lost.
    return {Vector3::Dot(velocity, anchor.Forward()), Vector3::Dot(velocity, anchor.Up())};
}

Vector3 VelocityFromLocal2D(const RunnerController& controller, Vector2 velocity) {
    // Forward goes back to z: (3, 2) becomes (0, 2, 3) before the anchor's rotation.
    return controller.AnchorPose().rotation * Vector3(0, velocity.y, velocity.x);
}

}  // namespace RunnerControllerExtensions

}  // namespace Korvel::Runner
