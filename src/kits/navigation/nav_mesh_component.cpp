/*
 * Gathers the colliders under the level player, bakes them into a navigation mesh and keeps the
 * result registered while the level runs. Start puts the bake off, BuildNavMesh filters the
 * sources and bakes at once or asynchronously, and either route registers through AddData. End
 * undoes that through RemoveData.
 */
#include "kits/navigation/nav_mesh_component.h"

#include "level/player/level_player.h"

namespace Korvel::Navigation {

void NavMeshArea::Describe(Fields<NavMeshArea>& fields) {
    fields.Add("areaType", &NavMeshArea::areaType);
}

void NavMeshComponentData::Describe(Fields<NavMeshComponentData>& fields) {
    fields.Base<BaseComponent>()
        .Add("isAsync", &NavMeshComponentData::isAsync)
        .Add("objectLayerMask", &NavMeshComponentData::objectLayerMask);
}

/// The bake waits a routine tick, so that every component has started and spawned its objects by then.
void NavMeshComponentData::Start(const InitArgs& args) {
    _player = args.player;
    _player->GetRoutineManager().DoAction(Bind(this, [this](bool completed) {
        if (completed) BuildNavMesh();
    }));
}

void NavMeshComponentData::End() {
    BaseComponent::End();
    // Never reset, since an asynchronous bake may still be running and would otherwise register
    // its mesh after the end.
    _ended = true;
    RemoveData();
}

void NavMeshComponentData::BuildNavMesh() {
    _navMeshData = std::make_shared<NavMeshData>();
    s_tempBuildSources.clear();
    NavMeshBuilder::CollectSources(_player->GetTransform(), objectLayerMask, s_tempBuildSources);
    for (NavMeshBuildSource& source : s_tempBuildSources) {
        if (const auto area = source.component->GetComponent<NavMeshArea>()) source.area = area->areaType;
    }
    // Triggers are dropped before the bounds are taken, so they cannot widen them. A source that
    // is not a collider gives null here and stays.
    std::erase_if(s_tempBuildSources, [](const NavMeshBuildSource& source) {
        const auto collider = source.component.As<ColliderBase>();
        return collider && collider->IsTrigger();
    });

    const Bounds bounds = CalculateBounds(s_tempBuildSources);
    const NavMeshBuildSettings& settings = NavMesh::Settings();
    if (isAsync) {
        NavMeshBuilder::UpdateNavMeshDataAsync(_navMeshData, settings, s_tempBuildSources, bounds)
            .OnCompleted(Bind(this, &NavMeshComponentData::OnBakeCompleted));
    } else {
        NavMeshBuilder::UpdateNavMeshData(*_navMeshData, settings, s_tempBuildSources, bounds);
        AddData();
    }
    s_tempBuildSources.clear();
}

/// A bake that finishes once its level has ended has nothing left to serve, and is dropped.
void NavMeshComponentData::OnBakeCompleted(const NavMeshBakeOperation& operation) {
    if (operation.IsDone() && operation.Succeeded() && !_ended) AddData();
}

void NavMeshComponentData::AddData() {
    if (_navMeshDataInstance.Valid() || !_navMeshData) return;
    _navMeshDataInstance = NavMesh::AddNavMeshData(*_navMeshData);
}

void NavMeshComponentData::RemoveData() {
    if (!_navMeshDataInstance.Valid()) return;
    _navMeshDataInstance.Remove();
    // An empty handle reads as not valid, which lets AddData register again and makes a second
    // RemoveData do nothing.
    _navMeshDataInstance = {};
}

Bounds NavMeshComponentData::CalculateBounds(std::span<const NavMeshBuildSource> sources) const {
    const Transform& root = _player->GetTransform();
    // The player's scale is left out, so lengths keep their world size: under a player scaled by
    // 2, a box 10 wide stays 10 wide and not 5.
    const Matrix4x4 toPlayer = Matrix4x4::TRS(root.Position(), root.Rotation(), Vector3::One()).Inverse();
    Bounds result;
    for (const NavMeshBuildSource& source : sources) {
        // A mesh brings bounds of its own; the other shapes give a size centred on their
        // transform.
        const Bounds own = source.shape == NavMeshBuildSource::Shape::Mesh ? source.meshBounds
                                                                           : Bounds::FromCenterSize({}, source.size);
        result.Encapsulate(own.Transformed(toPlayer * source.transform));
    }
    result.Expand(0.1f);
    return result;
}

}  // namespace Korvel::Navigation
