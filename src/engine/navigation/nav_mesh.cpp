/*
 * Answers navigation queries over the meshes registered with the current world. Each registration
 * becomes a `PlacedMesh` that holds its own Detour mesh and query, and converts between world
 * space and the space of the bake. `Registry::Find` asks every mesh for its nearest polygon and
 * keeps the closest; sampling, paths and slides all start from that result. A path or slide then
 * stays on the one mesh where it started.
 */
#include "engine/navigation/nav_mesh.h"

#include <cstring>
#include <memory>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/nav_mesh_tile.h"

namespace Korvel {
namespace {

// A longer route is cut to its first 512 polygons, and `Path` then ends on the last of them.
constexpr int MaxPathPolygons = 512;
constexpr int MaxCorners = 256;

/// One registered copy of a bake, with its own query.
class PlacedMesh {
public:
    // Throws if Detour rejects the data. An empty tile is accepted and leaves mesh and query null,
    // which `IsEmpty` reports.
    PlacedMesh(int id, std::shared_ptr<const NavMeshData::Tile> tile, Vector3 position, Quaternion rotation)
        : id(id), _tile(std::move(tile)), _position(position), _rotation(rotation) {
        if (_tile->bytes.empty()) return;
        // Each placement needs a copy of its own: Detour keeps the polygon flags inside this
        // buffer, and `ApplyMask` rewrites them. It comes from `dtAlloc` because Detour will free
        // it.
        auto* bytes = static_cast<unsigned char*>(dtAlloc(_tile->bytes.size(), DT_ALLOC_PERM));
        std::memcpy(bytes, _tile->bytes.data(), _tile->bytes.size());
        _mesh.reset(dtAllocNavMesh());
        // `DT_TILE_FREE_DATA` passes the buffer to the mesh only on success, so the failure branch
        // has to free it.
        if (dtStatusFailed(_mesh->init(bytes, static_cast<int>(_tile->bytes.size()), DT_TILE_FREE_DATA))) {
            dtFree(bytes);
            _mesh.reset();
            throw std::runtime_error("The navigation mesh data is damaged");
        }
        _query.reset(dtAllocNavMeshQuery());
        if (dtStatusFailed(_query->init(_mesh.get(), 2048))) throw std::runtime_error("Out of navigation query nodes");
    }

    const int id;

    bool IsEmpty() const { return !_query; }

    struct Found {
        dtPolyRef polygon = 0;
        Vector3 local;  ///< On the polygon, in the mesh's space.
    };

    /// The nearest polygon to a world point, in areas of `areaMask`.
    std::optional<Found> Nearest(Vector3 point, Vector3 extents, int areaMask) {
        if (IsEmpty()) return {};
        const dtQueryFilter filter = FilterFor(areaMask);
        const Vector3 local = ToLocal(point);
        Found found;
        float nearest[3];
        // The half extents are not rotated: the search box lies along the mesh's own axes, not the
        // world's.
        const float half[3] = {extents.x, extents.y, extents.z};
        // Finding nothing is a success to Detour, with polygon 0, so both must be tested. Passing
        // `&local.x` relies on x, y and z lying one after another as floats.
        if (dtStatusFailed(_query->findNearestPoly(&local.x, half, &filter, &found.polygon, nearest)) || !found.polygon)
            return {};
        found.local = {nearest[0], nearest[1], nearest[2]};
        return found;
    }

    Vector3 ToWorld(Vector3 local) const { return _position + _rotation * local; }
    Vector3 ToLocal(Vector3 world) const { return _rotation.Inverse() * (world - _position); }

    int AreaOf(dtPolyRef polygon) const {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        // The unsafe lookup skips validation, so the polygon must come from this very mesh.
        _mesh->getTileAndPolyByRefUnsafe(polygon, &tile, &poly);
        return poly->getArea();
    }

    // Finds the corridor of polygons first, then pulls it tight into corner points in world space.
    // The result is empty if no corridor was found.
    std::vector<Vector3> Path(const Found& start, const Found& end, int areaMask) {
        const dtQueryFilter filter = FilterFor(areaMask);
        std::vector<dtPolyRef> polygons(MaxPathPolygons);
        int count = 0;
        _query->findPath(start.polygon, end.polygon, &start.local.x, &end.local.x, &filter, polygons.data(), &count,
                         MaxPathPolygons);
        if (count == 0) return {};
        Vector3 goal = end.local;
        // If the end can't be reached, Detour returns the corridor that gets closest to it. The
        // goal then moves to the nearest point on the last polygon, so the path doesn't leave the
        // mesh.
        if (polygons[static_cast<std::size_t>(count - 1)] != end.polygon)
            _query->closestPointOnPoly(polygons[static_cast<std::size_t>(count - 1)], &end.local.x, &goal.x, nullptr);
        std::vector<Vector3> corners(MaxCorners);
        int cornerCount = 0;
        // Corners are written as packed floats straight into the vector, so `Vector3` must be
        // exactly three floats in size.
        _query->findStraightPath(&start.local.x, &goal.x, polygons.data(), count, &corners[0].x, nullptr, nullptr,
                                 &cornerCount, MaxCorners);
        corners.resize(static_cast<std::size_t>(cornerCount));
        for (Vector3& corner : corners) corner = ToWorld(corner);
        return corners;
    }

    // Moves from the start towards `to` along the surface, stopping or sliding at its edges. The
    // polygons crossed are collected because the last one supplies the height.
    Vector3 Slide(const Found& start, Vector3 to, int areaMask) {
        const dtQueryFilter filter = FilterFor(areaMask);
        const Vector3 target = ToLocal(to);
        Vector3 result;
        dtPolyRef visited[16];
        int visitedCount = 0;
        _query->moveAlongSurface(start.polygon, &start.local.x, &target.x, &filter, &result.x, visited, &visitedCount,
                                 16);
        // `moveAlongSurface` doesn't fit the result's height to the surface, so it is read from
        // the polygon where the move ended.
        if (visitedCount > 0) _query->getPolyHeight(visited[visitedCount - 1], &result.x, &result.y);
        return ToWorld(result);
    }

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    };

    /// Queries take polygons that carry flag 1, which those of the mask's areas do.
    dtQueryFilter FilterFor(int areaMask) {
        // Rewriting the flags touches every polygon, so it is done only when the mask differs from
        // the previous query's.
        if (areaMask != _appliedMask) ApplyMask(areaMask);
        dtQueryFilter filter;
        filter.setIncludeFlags(1);
        return filter;
    }

    /// Polygons outside the mask lose their flag, so that no query can use them.
    void ApplyMask(int areaMask) {
        _appliedMask = areaMask;
        const dtNavMesh& mesh = *_mesh;
        // The mesh was initialised from a single tile, so tile 0 holds all its polygons.
        const dtMeshTile* tile = mesh.getTile(0);
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int i = 0; i < tile->header->polyCount; ++i) {
            // The area number picks a bit of the mask. With mask 5, area 2 gives 5 >> 2 = 1 and is
            // walkable; area 1 gives 5 >> 1 = 2, whose lowest bit is 0, and is not.
            const bool walkable = (areaMask >> tile->polys[i].getArea()) & 1;
            // A polygon's reference is the tile's base with the polygon's index in the low bits.
            _mesh->setPolyFlags(base | static_cast<dtPolyRef>(i), walkable ? 1 : 0);
        }
    }

    std::shared_ptr<const NavMeshData::Tile> _tile;
    Vector3 _position;
    Quaternion _rotation;
    std::unique_ptr<dtNavMesh, MeshDeleter> _mesh;
    // Declared after `_mesh` so that it is destroyed first, since the query points into the mesh.
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> _query;
    // Starts as the full mask, so the flags stored in the bake apply unchanged until a query asks
    // for another one.
    int _appliedMask = AllNavMeshAreas;
};

// The world service behind all of `NavMesh`; the placed meshes and the settings go when the world
// does.
class Registry final {
public:
    NavMeshBuildSettings settings;
    // Held by pointer, so that a `PlacedMesh` keeps its address when the list grows or shrinks
    // around it.
    std::vector<std::unique_ptr<PlacedMesh>> meshes;
    // Starts at 1 because an instance with id 0 counts as invalid.
    int nextId = 1;

    struct Nearest {
        PlacedMesh* mesh = nullptr;
        PlacedMesh::Found found;
        float distance = Math::Infinity;
    };

    Nearest Find(Vector3 point, Vector3 extents, int areaMask) {
        Nearest best;
        for (const auto& mesh : meshes) {
            const auto found = mesh->Nearest(point, extents, areaMask);
            if (!found) continue;
            // Measured in world space, so that results from differently placed meshes can be
            // compared.
            const float distance = Vector3::Distance(mesh->ToWorld(found->local), point);
            // On a tie the mesh registered earlier wins. With no hit at all, `mesh` stays null and
            // the distance infinite.
            if (distance < best.distance) best = {mesh.get(), *found, distance};
        }
        return best;
    }
};

Registry& GetRegistry() {
    return World::Get<Registry>();
}

}  // namespace

bool NavMeshDataInstance::Valid() const {
    // Without a world, `GetRegistry` would throw, so an instance that outlives its world is simply
    // invalid.
    if (_id == 0 || !World::Exists()) return false;
    const auto& meshes = GetRegistry().meshes;
    return std::ranges::any_of(meshes, [this](const auto& mesh) { return mesh->id == _id; });
}

void NavMeshDataInstance::Remove() const {
    NavMesh::RemoveNavMeshData(*this);
}

NavMeshBuildSettings& NavMesh::Settings() {
    return GetRegistry().settings;
}

NavMeshDataInstance NavMesh::AddNavMeshData(const NavMeshData& data, Vector3 position, Quaternion rotation) {
    Registry& registry = GetRegistry();
    // Data without a bake still gets a registration that counts and can be removed, but no query
    // finds anything on it.
    auto tile = data._tile ? data._tile : std::make_shared<const NavMeshData::Tile>();
    // Damaged data throws while the argument is being built, before the list or `nextId` has
    // changed.
    registry.meshes.push_back(std::make_unique<PlacedMesh>(registry.nextId, std::move(tile), position, rotation));
    NavMeshDataInstance instance;
    instance._id = registry.nextId++;
    return instance;
}

void NavMesh::RemoveNavMeshData(const NavMeshDataInstance& instance) {
    if (!World::Exists()) return;
    // An id that isn't registered matches nothing, so removing an instance twice does no harm.
    std::erase_if(GetRegistry().meshes, [&](const auto& mesh) { return mesh->id == instance._id; });
}

int NavMesh::RegisteredCount() {
    return static_cast<int>(GetRegistry().meshes.size());
}

std::optional<NavMeshHit> NavMesh::SamplePosition(Vector3 point, float maxDistance, int areaMask) {
    const auto nearest = GetRegistry().Find(point, Vector3::One() * maxDistance, areaMask);
    // The search box reaches farther at its corners than `maxDistance`: with a limit of 1, a point
    // 0.9 off along two axes lies about 1.27 away and is refused here.
    if (!nearest.mesh || nearest.distance > maxDistance) return {};
    return NavMeshHit{nearest.mesh->ToWorld(nearest.found.local), nearest.distance,
                      nearest.mesh->AreaOf(nearest.found.polygon)};
}

std::vector<Vector3> NavMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask, float maxSnap) {
    Registry& registry = GetRegistry();
    const NavMeshBuildSettings& settings = registry.settings;
    // These are half extents: an agent of radius 0.5 and height 2 searches 1 to each side and 2 up
    // and down.
    const auto start =
        registry.Find(from, {settings.agentRadius * 2, settings.agentHeight, settings.agentRadius * 2}, areaMask);
    if (!start.mesh) return {};
    // The end is sought only on the start's mesh, so a target that lies on another placed mesh
    // alone gives no path.
    const auto end = start.mesh->Nearest(to, Vector3::One() * maxSnap, areaMask);
    if (!end) return {};
    return start.mesh->Path(start.found, *end, areaMask);
}

namespace NavMeshSurface {

std::optional<Vector3> Project(Vector3 point, Vector3 extents, int areaMask) {
    const auto nearest = GetRegistry().Find(point, extents, areaMask);
    // The box is the only limit here; no distance is checked as in `SamplePosition`.
    if (!nearest.mesh) return {};
    return nearest.mesh->ToWorld(nearest.found.local);
}

std::optional<Vector3> Slide(Vector3 from, Vector3 to, int areaMask) {
    // The narrow box expects `from` to be on the mesh already, give or take 0.1 sideways and 1 in
    // height.
    const auto start = GetRegistry().Find(from, {0.1f, 1.0f, 0.1f}, areaMask);
    if (!start.mesh) return {};
    return start.mesh->Slide(start.found, to, areaMask);
}

}  // namespace NavMeshSurface
}  // namespace Korvel
