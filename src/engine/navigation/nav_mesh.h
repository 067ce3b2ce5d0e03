#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh_data.h"

namespace Korvel {

/// Names one registration of mesh data; a default one names nothing.
class NavMeshDataInstance {
public:
    bool Valid() const;
    void Remove() const;

    bool operator==(const NavMeshDataInstance&) const = default;

private:
    friend class NavMesh;
    int _id = 0;
};

struct NavMeshHit {
    Vector3 position;
    float distance = 0;
    int area = 0;
};

/// The walkable meshes of the world and the queries on them. Queries see every registered mesh.
class NavMesh {
public:
    /// The settings of agent type 0, which every bake and agent uses.
    static NavMeshBuildSettings& Settings();

    /// Makes `data` walkable where it is placed. The registration keeps the bake that `data` holds now.
    static NavMeshDataInstance AddNavMeshData(const NavMeshData& data, Vector3 position = {}, Quaternion rotation = {});
    static void RemoveNavMeshData(const NavMeshDataInstance& instance);
    static int RegisteredCount();

    /// The nearest point of the mesh within `maxDistance`, on an area in `areaMask`.
    static std::optional<NavMeshHit> SamplePosition(Vector3 point, float maxDistance, int areaMask = AllNavMeshAreas);
    /// The corners of a path from `from` to `to`, both first projected onto the mesh, `to` within `maxSnap`. Empty
    /// when either is off the mesh. A path that can't reach `to` ends as near to it as it gets.
    static std::vector<Vector3> CalculatePath(Vector3 from, Vector3 to, int areaMask = AllNavMeshAreas,
                                              float maxSnap = 2.0f);
};

}  // namespace Korvel
