/*
 * Keeps agents on the registered meshes by holding each one's mesh position apart from its
 * object's transform. Once a frame Walkers ticks the agents. A tick first takes in outside moves,
 * then steps towards the next corner of the path, or along a given velocity when there is no path.
 * Steps go through Slide, so the mesh decides where they end. The position last seen or written on
 * the object tells an outside move from the agent's own.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/world.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace Korvel {
namespace {

/// Closer than this to a corner counts as there.
constexpr float CornerReach = 1e-3f;

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

/// Moves every enabled agent once a frame, in the order they were enabled.
class NavMeshAgent::Walkers final : public Object {
public:
    Walkers() { World::On(FramePhase::Navigation, Bind(this, &Walkers::Tick)); }

    void Add(NavMeshAgent& agent) { _agents.emplace_back(agent); }
    void Remove(NavMeshAgent& agent) { std::erase(_agents, Ref<NavMeshAgent>(agent)); }

private:
    void Tick() {
        // A copy is walked, so agents that come or go during a tick can't invalidate the loop.
        const auto agents = _agents;
        for (const Ref<NavMeshAgent>& agent : agents)
            if (agent) agent->Guard([&] { agent->Tick(Time::Delta()); });
    }

    std::vector<Ref<NavMeshAgent>> _agents;
};

void NavMeshAgent::Describe(Fields<NavMeshAgent>& fields) {
    fields.Base<Behaviour>()
        .Add("speed", &NavMeshAgent::speed)
        .Add("angularSpeed", &NavMeshAgent::angularSpeed)
        .Add("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Add("radius", &NavMeshAgent::radius)
        .Add("height", &NavMeshAgent::height)
        .Add("areaMask", &NavMeshAgent::areaMask)
        .Add("updatePosition", &NavMeshAgent::updatePosition)
        .Add("updateRotation", &NavMeshAgent::updateRotation)
        .Add("isStopped", &NavMeshAgent::isStopped);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!IsActiveAndEnabled()) return false;
    // Takes in an outside move first, so the path starts from where the object is now.
    Follow();
    if (!_onMesh) return false;
    const std::vector<Vector3> path = NavMesh::CalculatePath(_position, target, areaMask);
    if (path.empty()) return false;
    // Keeps the path's end rather than the target, so later replans aim for the point that could
    // be reached.
    _destination = path.back();
    _hasDestination = true;
    _steered = false;
    // The first corner is the start itself and is dropped, unless it is the only one.
    _corners.assign(path.size() > 1 ? path.begin() + 1 : path.begin(), path.end());
    return true;
}

void NavMeshAgent::ResetPath() {
    _corners.clear();
    _hasDestination = false;
    _steered = false;
    _velocity = {};
}

bool NavMeshAgent::Warp(Vector3 position) {
    // Projecting comes before any change, so a failed warp leaves path and position alone.
    const auto onMesh = NavMeshSurface::Project(position, {radius, height, radius}, areaMask);
    if (!onMesh) return false;
    ResetPath();
    _position = *onMesh;
    _onMesh = true;
    GetTransform().SetPosition(_position);
    _placed = GetTransform().Position();
    return true;
}

float NavMeshAgent::RemainingDistance() const {
    float distance = 0;
    Vector3 from = _position;
    for (const Vector3& corner : _corners) distance += Vector3::Distance(from, std::exchange(from, corner));
    return distance;
}

void NavMeshAgent::SetVelocity(Vector3 velocity) {
    _velocity = velocity;
    _steered = true;
}

void NavMeshAgent::OnEnable() {
    // NaN equals nothing, so the first Follow after enabling projects the object anew, even with
    // _onMesh still true from before.
    _placed = Vector3::One() * Math::NaN;
    World::Get<Walkers>().Add(*this);
}

void NavMeshAgent::OnDisable() {
    if (Walkers* walkers = World::Find<Walkers>()) walkers->Remove(*this);
    ResetPath();
}

void NavMeshAgent::Tick(float seconds) {
    Follow();
    if (!_onMesh) return;
    // The last corner stays, since arrival is judged by the remaining distance below.
    while (_corners.size() > 1 && Vector3::Distance(_position, _corners.front()) < CornerReach)
        _corners.erase(_corners.begin());
    if (isStopped) {
        _velocity = {};
        return;
    }

    if (HasPath()) {
        const float remaining = RemainingDistance();
        if (remaining <= std::max(stoppingDistance, CornerReach)) {
            // _hasDestination stays set, so an agent that is pushed away after arriving plans a
            // path back.
            _corners.clear();
            _velocity = {};
            return;
        }
        const Vector3 toCorner = _corners.front() - _position;
        float step = speed * seconds;
        step = std::min(step, toCorner.Magnitude());
        // Ends at the stopping distance: with 1.03 left, a stoppingDistance of 1 and a step of
        // 0.07, only 0.03 is taken.
        if (_corners.size() == 1) step = std::min(step, remaining - stoppingDistance);
        const Vector3 direction = toCorner.Normalized();
        _velocity = direction * speed;
        if (seconds > 0) Walk(direction * (step / seconds), seconds);
        return;
    }
    if (_steered) Walk(_velocity, seconds);
}

/// Takes up wherever its object was moved to since its last move, and plans again from there. Off the mesh, it keeps
/// looking, since a mesh may be registered under it later.
void NavMeshAgent::Follow() {
    const Vector3 placed = GetTransform().Position();
    if (placed == _placed && _onMesh) return;
    const auto onMesh = NavMeshSurface::Project(placed, {radius * 2, height, radius * 2}, areaMask);
    _onMesh = onMesh.has_value();
    _position = onMesh.value_or(placed);
    // Remembers the object's own position, not the projected one, or the next Follow would see a
    // move that never happened.
    _placed = placed;
    if (_hasDestination && _onMesh) Plan();
}

bool NavMeshAgent::Plan() {
    const std::vector<Vector3> path = NavMesh::CalculatePath(_position, _destination, areaMask);
    _corners.assign(path.size() > 1 ? path.begin() + 1 : path.begin(), path.end());
    return !path.empty();
}

void NavMeshAgent::Walk(Vector3 velocity, float seconds) {
    if (seconds <= 0) return;
    const auto reached = NavMeshSurface::Slide(_position, _position + velocity * seconds, areaMask);
    if (!reached) return;
    _position = *reached;
    if (updatePosition) {
        GetTransform().SetPosition(_position);
        // Read back, since any rounding in the transform would otherwise look like an outside move
        // to Follow.
        _placed = GetTransform().Position();
    }
    Face(velocity, seconds);
}

void NavMeshAgent::Face(Vector3 velocity, float seconds) {
    const Vector3 direction = Flat(velocity);
    // Below 0.0001 units per second over the ground there is no usable heading.
    if (!updateRotation || direction.SqrMagnitude() < 1e-8f) return;
    Transform& transform = GetTransform();
    transform.SetRotation(
        Quaternion::RotateTowards(transform.Rotation(), Quaternion::LookRotation(direction), angularSpeed * seconds));
}

}  // namespace Korvel
