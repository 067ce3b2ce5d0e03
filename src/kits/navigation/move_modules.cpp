/*
 * Turns a world target or a two-axis input into movement for three kinds of module. The capsule
 * module steers itself toward its target, the agent module leaves the path to the navigation
 * agent, and the stationary one only reports a radius. The first two use the input only while they
 * aren't navigating. They turn before they walk, so that a step follows the new facing.
 */
#include "kits/navigation/move_modules.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics3d/character_capsule.h"

namespace Korvel::Navigation {

void AMoveModule::Describe(Fields<AMoveModule>& fields) {
    fields.Add("Input", &AMoveModule::Input);
}

// The value stays in Input until something else sets it, so a module steered by input goes on
// turning frame after frame.
void AMoveModule::Turn(Vector3 worldDirection) {
    Input.x = CalculateTurnInput(worldDirection, GetTransform().Forward());
}

void AMoveModule::SetWorldInput(Vector3 input) {
    // The length isn't capped: an input of length 2 walks at twice the speed.
    Input = {CalculateTurnInput(input, GetTransform().Forward()), input.Magnitude()};
}

float AMoveModule::CalculateTurnInput(Vector3 direction, Vector3 forward) {
    // The vertical part of the cross product. Facing (0, 0, 1), a direction of (1, 0, 0) gives 1,
    // a full right turn, and (-1, 0, 0) gives -1.
    float turn = direction.x * forward.z - direction.z * forward.x;
    // Behind, the sideways part shrinks again and would slow the turn, so it is forced to full.
    // Exactly behind it is 0, which picks the left.
    if (direction.x * forward.x + direction.z * forward.z < 0) turn = turn > 0 ? 1.0f : -1.0f;
    return Math::Clamp(turn, -1.0f, 1.0f);
}

Vector2 AMoveModule::CalculateSimpleNavigateInput(Vector3 target, float stoppingDistance, float speed, float dt,
                                                  bool& needsMoving) const {
    const Vector3 offset = target - GetTransform().Position();
    const float distance = offset.Magnitude();
    needsMoving = distance * distance > stoppingDistance * stoppingDistance;
    // Leaving here also keeps a distance of 0 away from the division below.
    if (!needsMoving) return {};
    const float turn = CalculateTurnInput(offset / distance, GetTransform().Forward());
    const float straightness = 1 - std::abs(turn);
    const float stepLength = speed * dt;
    // Shortens the last step. At speed 8 and dt 0.05 a step is 0.4, so a target 0.3 straight ahead
    // gives 0.75 and a move of exactly 0.3. With a turn of 0.5 and a distant target, the forward
    // input is 0.5. When the step is 0 the first test fails, so nothing is divided by it.
    const float forward = distance < stepLength * straightness ? distance / stepLength : straightness;
    return {turn, forward};
}

void MoveModule::Describe(Fields<MoveModule>& fields) {
    fields.Base<AMoveModule>()
        .Add("speed", &MoveModule::speed)
        .Add("turnSpeed", &MoveModule::turnSpeed)
        .Add("stoppingDistance", &MoveModule::stoppingDistance)
        .Add("NavigationEnabled", &MoveModule::_navigationEnabled);
}

float MoveModule::Radius() const {
    return Controller().Radius();
}
Vector3 MoveModule::CurrentVelocity() const {
    return Controller().Velocity();
}

// Accepts the target even while navigation is disabled, but the next frame then drops it.
bool MoveModule::Navigate(Vector3 worldTarget) {
    _navigationTarget = worldTarget;
    _isNavigating = true;
    return true;
}

/// Arrived, it holds still but keeps navigating, so that it walks back if pushed away.
void MoveModule::OnFrame() {
    const float dt = Time::Delta();
    if (_navigationEnabled && _isNavigating) {
        bool needsMoving = false;
        const Vector2 input = CalculateSimpleNavigateInput(_navigationTarget, stoppingDistance, speed, dt, needsMoving);
        if (needsMoving) MoveWith(input, dt);
        return;
    }
    // Disabling navigation forgets the target for good; enabling it again doesn't resume the walk.
    _isNavigating = false;
    MoveWith(Input, dt);
}

// At 540 degrees per second, a full turn input over 0.02 s rotates by 10.8 degrees. The move is
// passed on as a velocity, without dt.
void MoveModule::MoveWith(Vector2 input, float dt) {
    CharacterCapsule& controller = Controller();
    Transform& transform = controller.GetTransform();
    if (input.x != 0)
        transform.SetRotation(Quaternion::AngleAxis(input.x * turnSpeed * dt, Vector3::Up()) * transform.Rotation());
    if (input.y != 0) controller.SimpleMove(transform.Forward() * (input.y * speed));
}

// Looked up on first use and kept. The capsule has to be on the same object, as the result is
// dereferenced unchecked.
CharacterCapsule& MoveModule::Controller() const {
    if (!_controller) _controller = GetComponent<CharacterCapsule>();
    return *_controller;
}

float NavMeshMoveModule::Radius() const {
    return Agent().radius;
}
Vector3 NavMeshMoveModule::CurrentVelocity() const {
    return Agent().Velocity();
}

// The grace time covers the gap between Navigate and the frame that first sees the path. Without
// it, a MoveAction could finish in the update that started it.
bool NavMeshMoveModule::IsNavigating() const {
    return _navigating || Time::FixedNow() <= _navigatingEnabledTime;
}

bool NavMeshMoveModule::NavigationEnabled() const {
    return Agent().Enabled();
}
void NavMeshMoveModule::SetNavigationEnabled(bool enabled) {
    Agent().SetEnabled(enabled);
}
float NavMeshMoveModule::Speed() const {
    return Agent().speed;
}
void NavMeshMoveModule::SetSpeed(float speed) {
    Agent().speed = speed;
}
float NavMeshMoveModule::TurnSpeed() const {
    return Agent().angularSpeed;
}
int NavMeshMoveModule::AreaMask() const {
    return Agent().areaMask;
}
bool NavMeshMoveModule::IsOnNavMesh() const {
    return Agent().IsOnNavMesh();
}
Vector3 NavMeshMoveModule::Destination() const {
    return Agent().NextPosition();
}

bool NavMeshMoveModule::Navigate(Vector3 worldTarget) {
    NavMeshAgent& agent = Agent();
    if (!agent.IsActiveAndEnabled() || !agent.SetDestination(worldTarget)) return false;
    StartGrace();
    return true;
}

void NavMeshMoveModule::StopNavigating() {
    // The flag _navigating stays as it is; the next frame notices that the path is gone and starts
    // the grace time.
    if (Agent().Enabled()) Agent().ResetPath();
}

void NavMeshMoveModule::Teleport(const Pose& pose) {
    NavMeshAgent& agent = Agent();
    // Warp is tried only on the mesh; if it isn't possible or fails, the transform is moved
    // directly.
    if (!agent.IsOnNavMesh() || !agent.Warp(pose.position)) GetTransform().SetPosition(pose.position);
    GetTransform().SetRotation(pose.rotation);
}

void NavMeshMoveModule::OnFrame() {
    NavMeshAgent& agent = Agent();
    if (!agent.PathPending()) {
        const bool hasPath = agent.HasPath();
        if (_navigating != hasPath) {
            _navigating = hasPath;
            // Keeps the input from taking over, and a waiting action from finishing, right at the
            // end of a path.
            if (!hasPath) StartGrace();
        }
    } else {
        // A path still being worked out counts as navigating, although the agent may not have one
        // yet.
        _navigating = true;
    }
    if (IsNavigating()) return;

    Transform& transform = GetTransform();
    const float dt = Time::Delta();
    transform.SetRotation(Quaternion::AngleAxis(dt * agent.angularSpeed * Input.x, Vector3::Up()) *
                          transform.Rotation());
    const Vector3 desired = transform.Forward() * (agent.speed * Input.y);
    // Writes the velocity only when it is off by more than 0.01 units per second. With no forward
    // input the wanted velocity is zero, which stops what movement is left.
    if ((agent.Velocity() - desired).SqrMagnitude() > 0.0001f) agent.SetVelocity(desired);
}

NavMeshAgent& NavMeshMoveModule::Agent() const {
    if (!_navMeshAgent) _navMeshAgent = GetComponent<NavMeshAgent>();
    return *_navMeshAgent;
}

void NavMeshMoveModule::StartGrace() {
    // With physics steps of 0.02 s this is 0.03 s ahead, so the next step still counts as
    // navigating and the one after it doesn't.
    _navigatingEnabledTime = Time::FixedNow() + 1.5f * Time::FixedDelta();
}

void StationaryMoveModule::Describe(Fields<StationaryMoveModule>& fields) {
    fields.Base<AMoveModule>().Add("collider", &StationaryMoveModule::collider);
}

float StationaryMoveModule::Radius() const {
    return collider ? collider->Radius() : 0.0f;
}

}  // namespace Korvel::Navigation
