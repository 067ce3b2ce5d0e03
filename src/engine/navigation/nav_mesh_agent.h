#pragma once

#include <vector>

#include "engine/navigation/nav_mesh_data.h"
#include "engine/scene/behaviour.h"

namespace Korvel {

/// Walks its object over the registered meshes, to a destination or at a velocity it is given.
///
/// It moves in the frame's navigation phase. When something else moves its object meanwhile, it carries on from
/// there: it snaps back onto the mesh and plans its path again.
class NavMeshAgent final : public Behaviour {
public:
    static void Describe(Fields<NavMeshAgent>& fields);

    /// Plans a path there. False when the agent is disabled, off the mesh, or the point is far from any mesh.
    bool SetDestination(Vector3 target);
    /// Forgets the path and stops.
    void ResetPath();
    /// Moves to `position` if it is on a mesh; false otherwise, and it stays.
    bool Warp(Vector3 position);

    bool HasPath() const { return !_corners.empty(); }
    /// Paths are planned on the spot, so none is ever waiting.
    bool PathPending() const { return false; }
    bool IsOnNavMesh() const { return _onMesh; }
    Vector3 Destination() const { return _destination; }
    /// Where it will be once this frame's move is made; where it is between frames.
    Vector3 NextPosition() const { return _position; }
    float RemainingDistance() const;
    const std::vector<Vector3>& PathCorners() const { return _corners; }

    /// Its movement over the last frame, or the one given. Given one, it walks at it while it has no path.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);

    float speed = 3.5f;           ///< Units per second.
    float angularSpeed = 120.0f;  ///< Degrees per second of turning toward where it walks.
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    int areaMask = AllNavMeshAreas;
    bool updatePosition = true;
    bool updateRotation = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Walkers;

    void Tick(float seconds);
    void Follow();
    bool Plan();
    void Walk(Vector3 velocity, float seconds);
    void Face(Vector3 velocity, float seconds);

    std::vector<Vector3> _corners;  ///< Still ahead; the last is where it ends.
    Vector3 _destination;
    Vector3 _position;
    Vector3 _placed;  ///< Where it last put its object.
    Vector3 _velocity;
    bool _steered = false;  ///< Whether the velocity was given.
    bool _onMesh = false;
    bool _hasDestination = false;
};

}  // namespace Korvel
