#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/physics/collider_base.h"
#include "engine/scene/scene_object.h"
#include "level/model/component_definition.h"

namespace Korvel::Navigation {

/// Puts its object's colliders into another navigation area than the default when a level bakes its mesh.
class NavMeshArea final : public Component {
public:
    static void Describe(Fields<NavMeshArea>& fields);

    int areaType = 0;  ///< 0 to 31.
};

/// Bakes the walkable surface of its level once every component has started, from the colliders under the level
/// player, and keeps it walkable until the level ends.
class NavMeshComponentData final : public Core::BaseComponent {
public:
    static void Describe(Fields<NavMeshComponentData>& fields);

    void Start(const InitArgs& args) override;
    void End() override;

    void BuildNavMesh();
    /// Makes the baked mesh walkable, unless it already is or there is none.
    void AddData();
    void RemoveData();

    /// In the level player's space: it holds the player's origin and every source, with 0.1 to spare.
    Bounds CalculateBounds(std::span<const NavMeshBuildSource> sources) const;

    const std::shared_ptr<NavMeshData>& BakedData() const { return _navMeshData; }
    bool IsRegistered() const { return _navMeshDataInstance.Valid(); }

    bool isAsync = false;     ///< Bakes on another thread.
    int objectLayerMask = 1;  ///< The layers whose colliders are walked on; the first only by default.

private:
    void OnBakeCompleted(const NavMeshBakeOperation& operation);

    static inline std::vector<NavMeshBuildSource> s_tempBuildSources;  ///< Reused by every bake.

    NavMeshDataInstance _navMeshDataInstance;
    std::shared_ptr<NavMeshData> _navMeshData;
    Ref<Core::LevelPlayer> _player;
    bool _ended = false;
};
using NavMeshComponent = Core::ComponentDefinitionOf<NavMeshComponentData>;

}  // namespace Korvel::Navigation
