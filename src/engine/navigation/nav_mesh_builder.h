#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "engine/navigation/nav_mesh_data.h"

namespace Korvel {

class Transform;

/// A bake that runs on a thread of its own. It fills its mesh data, and reports, in the frame's completion phase.
class NavMeshBakeOperation {
public:
    struct State;

    NavMeshBakeOperation() = default;
    explicit NavMeshBakeOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    bool IsDone() const;
    /// Whether it gave its mesh data a result. A bake that failed leaves the data as it was.
    bool Succeeded() const;

    /// Runs once the bake has reported; at once, in the completion phase, when it already has.
    void OnCompleted(Callback<void(const NavMeshBakeOperation&)> callback) const;

private:
    std::shared_ptr<State> _state;
};

/// Bakes walkable surfaces from the colliders of a scene.
class NavMeshBuilder {
public:
    /// Adds one source for each enabled collider on an active object under `root`, itself included, whose layer is in
    /// `layerMask`. Each has area 0.
    static void CollectSources(const Transform& root, int layerMask, std::vector<NavMeshBuildSource>& sources);

    /// Bakes what lies inside `bounds` into `data` now. Returns whether any walkable surface came out.
    static bool UpdateNavMeshData(NavMeshData& data, const NavMeshBuildSettings& settings,
                                  std::span<const NavMeshBuildSource> sources, const Bounds& bounds);
    /// The same on another thread; the sources are copied, so the scene may change meanwhile.
    static NavMeshBakeOperation UpdateNavMeshDataAsync(const std::shared_ptr<NavMeshData>& data,
                                                       const NavMeshBuildSettings& settings,
                                                       std::span<const NavMeshBuildSource> sources,
                                                       const Bounds& bounds);

    /// Gives `data` a finished bake.
    static void Accept(NavMeshData& data, std::shared_ptr<const NavMeshData::Tile> tile, const Bounds& bounds);
};

}  // namespace Korvel
