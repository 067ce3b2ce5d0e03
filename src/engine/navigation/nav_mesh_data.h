#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Korvel {

class Component;

/// How big the walkers of a mesh are, and how fine the mesh is.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentSlope = 45.0f;    ///< Degrees; steeper ground is not walkable.
    float agentClimb = 0.4f;     ///< The highest step a walker takes.
    float voxelSize = 0.1f;      ///< Horizontal cell size; the vertical one is half of it.
    float minRegionArea = 2.0f;  ///< In square units; smaller islands are dropped.
};

/// Areas are 0 to 31; an agent's area mask has one bit for each.
constexpr int NavMeshAreaCount = 32;
constexpr int AllNavMeshAreas = -1;

/// One piece of geometry to bake, with its surface taken in world space when it was collected.
struct NavMeshBuildSource {
    enum class Shape { Box, Sphere, Capsule, Mesh };

    Shape shape = Shape::Box;
    Matrix4x4 transform;             ///< From the shape's own space to the world.
    Vector3 size;                    ///< A box's size in its own space; a mesh's bounds give it otherwise.
    Bounds meshBounds;               ///< For a mesh, in its own space.
    int area = 0;                    ///< 0 to 31.
    Ref<Component> component;        ///< Where it came from.
    std::vector<Vector3> triangles;  ///< Three world corners for each, clockwise seen from outside.
};

/// A baked navigation mesh. It stays empty until a bake fills it; registering it makes it walkable.
class NavMeshData {
public:
    NavMeshData();
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// Whether the last bake gave any walkable surface.
    bool IsEmpty() const;
    /// How many polygons of the given area it has.
    int PolygonCount(int area = -1) const;
    /// The box the last bake covered.
    Bounds SourceBounds() const { return _bounds; }

    struct Tile;

private:
    friend class NavMeshBuilder;
    friend class NavMesh;

    std::shared_ptr<const Tile> _tile;  ///< Shared with background bakes and registered copies.
    Bounds _bounds;
};

}  // namespace Korvel
