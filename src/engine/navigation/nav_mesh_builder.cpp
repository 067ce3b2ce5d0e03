/*
 * Turns collider triangles into one serialised Detour tile by way of Recast. Sources go through
 * Bake, which voxelises them, traces polygons and packs the bytes, and Accept then swaps the
 * finished tile into the mesh data. The blocking route does this in one call; the other runs Bake
 * on its own thread and leaves Accept to BakeWatcher, which polls once a frame. The mesh data is
 * therefore changed only after a bake has succeeded, and not by the worker thread. Bake reports
 * failure by throwing: the blocking caller receives the exception, while the watcher logs it.
 */
#include "engine/navigation/nav_mesh_builder.h"

#include <future>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_tile.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace Korvel {
namespace {

/// Frees what the bake made, however it ends.
struct Stages {
    // The pointers are owned, so a copy of this struct would free each stage twice.
    ~Stages() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }

    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polygons = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
};

// Converts world units to Recast's cells: the radius counts horizontal cells, height and climb
// count vertical ones, which are half as tall. Height and radius round up and climb rounds down,
// so rounding errs towards less walkable ground. With 0.1 cells, a radius of 0.42 becomes 5 cells
// and a climb of 0.42 becomes 8.
rcConfig ConfigFor(const NavMeshBuildSettings& settings, const Bounds& bounds) {
    rcConfig config{};
    // The lower limit keeps the divisions below from meeting a zero or negative cell size.
    config.cs = std::max(settings.voxelSize, 0.01f);
    config.ch = config.cs * 0.5f;
    config.walkableSlopeAngle = settings.agentSlope;
    config.walkableHeight = std::max(3, static_cast<int>(std::ceil(settings.agentHeight / config.ch)));
    config.walkableClimb = std::max(0, static_cast<int>(std::floor(settings.agentClimb / config.ch)));
    config.walkableRadius = std::max(0, static_cast<int>(std::ceil(settings.agentRadius / config.cs)));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Square units become cell counts: 2 square units at 0.1 cells are about 200.
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = static_cast<int>(20.0f / (config.cs * config.cs));
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    const Vector3 min = bounds.Min(), max = bounds.Max();
    config.bmin[0] = min.x, config.bmin[1] = min.y, config.bmin[2] = min.z;
    config.bmax[0] = max.x, config.bmax[1] = max.y, config.bmax[2] = max.z;
    // Here height is the cell count along z, not upwards.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

/// Triangles that face up no steeper than the slope take the source's area, shifted by one since 0 is solid.
void Rasterize(rcContext& context, const NavMeshBuildSource& source, const rcConfig& config, rcHeightfield& solid) {
    const std::size_t count = source.triangles.size() / 3;
    if (count == 0) return;
    const float minUp = std::cos(config.walkableSlopeAngle * Math::Deg2Rad);
    const auto area = static_cast<unsigned char>(std::clamp(source.area, 0, NavMeshAreaCount - 1) + 1);
    std::vector<float> corners;
    // Triangles that are too steep keep the null area but are still rasterised, so walls block the
    // space they fill.
    std::vector<unsigned char> areas(count, RC_NULL_AREA);
    corners.reserve(count * 9);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3* triangle = &source.triangles[i * 3];
        const Vector3 normal = Vector3::Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]).Normalized();
        // With a 45 degree limit minUp is about 0.707: ground at 30 degrees has 0.866 and passes,
        // ground at 60 has 0.5 and does not.
        if (normal.y > minUp) areas[i] = area;
        for (int k = 0; k < 3; ++k) corners.insert(corners.end(), {triangle[k].x, triangle[k].y, triangle[k].z});
    }
    rcRasterizeTriangles(&context, corners.data(), areas.data(), static_cast<int>(count), solid, config.walkableClimb);
}

/// Voxelises the sources and traces the walkable surface into polygons with their detail meshes.
void BuildPolygons(rcContext& context, const rcConfig& config, std::span<const NavMeshBuildSource> sources,
                   Stages& stages) {
    if (!rcCreateHeightfield(&context, *stages.solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch))
        throw std::runtime_error("The navigation bake ran out of memory");
    for (const NavMeshBuildSource& source : sources) Rasterize(context, source, config, *stages.solid);

    // The order matters: this filter makes low steps walkable again, and the ledge filter must run
    // after it to have the last word.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *stages.solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *stages.solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *stages.solid);
    // Each step reads what an earlier one made, and the chain stops at the first failure. Eroding
    // comes before the regions, so polygons already keep the agent's radius from walls and queries
    // can treat the agent as a point.
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *stages.solid,
                                   *stages.compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *stages.compact) ||
        !rcBuildDistanceField(&context, *stages.compact) ||
        !rcBuildRegions(&context, *stages.compact, 0, config.minRegionArea, config.mergeRegionArea) ||
        !rcBuildContours(&context, *stages.compact, config.maxSimplificationError, config.maxEdgeLen,
                         *stages.contours) ||
        !rcBuildPolyMesh(&context, *stages.contours, config.maxVertsPerPoly, *stages.polygons) ||
        !rcBuildPolyMeshDetail(&context, *stages.polygons, *stages.compact, config.detailSampleDist,
                               config.detailSampleMaxError, *stages.detail))
        throw std::runtime_error("The navigation bake failed");
}

/// Packs the traced polygons into the bytes of one query tile.
std::vector<unsigned char> TileBytes(const Stages& stages, const NavMeshBuildSettings& settings,
                                     const rcConfig& config) {
    const rcPolyMesh& polygons = *stages.polygons;
    // Queries filter by area themselves, so every polygon carries the same flag.
    std::vector<unsigned short> flags(static_cast<std::size_t>(polygons.npolys), 1);

    // The params only borrow these arrays, so flags and stages must outlive the packing call.
    // Agent sizes go in as world units here, not as the cell counts in config.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = flags.data();
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = stages.detail->meshes;
    params.detailVerts = stages.detail->verts;
    params.detailVertsCount = stages.detail->nverts;
    params.detailTris = stages.detail->tris;
    params.detailTriCount = stages.detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* bytes = nullptr;
    int size = 0;
    // Detour also refuses a mesh without polygons, which Bake keeps from getting here.
    if (!dtCreateNavMeshData(&params, &bytes, &size))
        throw std::runtime_error("The navigation mesh has too many parts");
    std::vector<unsigned char> tileBytes(bytes, bytes + size);
    // Detour allocated the bytes, so its own function must free them.
    dtFree(bytes);
    return tileBytes;
}

// Works from its arguments alone, so it can run on a worker thread. When the grid has no cells or
// nothing walkable comes out, the tile has no bytes and zero counts, and the mesh data reads as
// empty.
std::shared_ptr<const NavMeshData::Tile> Bake(const NavMeshBuildSettings& settings,
                                              std::span<const NavMeshBuildSource> sources, const Bounds& bounds) {
    auto tile = std::make_shared<NavMeshData::Tile>();
    rcContext context(false);
    const rcConfig config = ConfigFor(settings, bounds);
    if (config.width <= 0 || config.height <= 0) return tile;

    Stages stages;
    BuildPolygons(context, config, sources, stages);
    rcPolyMesh& polygons = *stages.polygons;
    if (polygons.npolys == 0) return tile;
    // Undoes the shift from Rasterize, so area 1 becomes 0 again. This must come before TileBytes,
    // which packs the same array.
    for (int i = 0; i < polygons.npolys; ++i) {
        polygons.areas[i] = static_cast<unsigned char>(polygons.areas[i] - 1);
        ++tile->polygonsByArea[polygons.areas[i]];
    }
    tile->bytes = TileBytes(stages, settings, config);
    return tile;
}

// Takes a snapshot of a collider. The bake reads only its triangles and area; shape, size and
// transform just describe it. A collider of another kind keeps the default Box shape but still
// gives its triangles.
NavMeshBuildSource SourceOf(const Collider& collider) {
    NavMeshBuildSource source;
    source.component = Ref<Component>(const_cast<Collider&>(collider));
    const Matrix4x4& placed = collider.GetTransform().LocalToWorld();
    source.transform = placed * Matrix4x4::Translate(collider.Center());
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        source.size = box->Size();
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        source.shape = NavMeshBuildSource::Shape::Sphere;
        source.size = Vector3::One() * (2 * sphere->Radius());
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        source.shape = NavMeshBuildSource::Shape::Capsule;
        // A capsule is at least as tall as its diameter: radius 0.5 and height 0.6 give 1 on each
        // axis.
        source.size = {2 * capsule->Radius(), std::max(capsule->Height(), 2 * capsule->Radius()),
                       2 * capsule->Radius()};
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        source.shape = NavMeshBuildSource::Shape::Mesh;
        source.transform = placed;
        if (mesh->GetMesh()) source.meshBounds = mesh->GetMesh()->GetBounds();
    }
    collider.AppendTriangles(source.triangles);
    return source;
}

}  // namespace

// Shared by the operation handles and the watcher. The worker only fills the future; Finish sets
// done and succeeded during a poll. Since the future comes from std::async, destroying a State
// whose bake is unfinished waits for it.
struct NavMeshBakeOperation::State {
    std::future<std::shared_ptr<const NavMeshData::Tile>> work;
    std::shared_ptr<NavMeshData> data;
    Bounds bounds;
    std::vector<Callback<void(const NavMeshBakeOperation&)>> callbacks;
    bool done = false;
    bool succeeded = false;
};

namespace {

/// Looks in on the running bakes once a frame, and lets the finished ones report.
class BakeWatcher final : public Object {
public:
    BakeWatcher() { World::On(FramePhase::Completions, Bind(this, &BakeWatcher::Poll)); }

    void Add(std::shared_ptr<NavMeshBakeOperation::State> state) { _running.push_back(std::move(state)); }

    // A callback may register another one. The loop therefore goes by index, reads the size anew
    // and copies each callback before calling it, and one added meanwhile runs in the same pass.
    void Report(const std::shared_ptr<NavMeshBakeOperation::State>& state) {
        const NavMeshBakeOperation operation(state);
        for (std::size_t i = 0; i < state->callbacks.size(); ++i) {
            const auto callback = state->callbacks[i];
            Guarded("navigation bake", [&] { callback(operation); });
        }
        state->callbacks.clear();
    }

    std::vector<std::shared_ptr<NavMeshBakeOperation::State>> reporting;

private:
    void Poll() {
        for (std::size_t i = 0; i < _running.size();) {
            // This copy keeps the state alive after the erase below.
            const auto state = _running[i];
            if (state->work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++i;
                continue;
            }
            _running.erase(_running.begin() + static_cast<std::ptrdiff_t>(i));
            Finish(*state);
            Report(state);
        }
        // The list is swapped out first, so callbacks can add to reporting while it is walked;
        // those states wait for the next poll. A state listed twice finds its callbacks already
        // cleared.
        for (auto late = std::exchange(reporting, {}); const auto& state : late) Report(state);
    }

    static void Finish(NavMeshBakeOperation::State& state) {
        state.done = true;
        try {
            // Here get() rethrows what Bake threw before Accept is entered, so a failure leaves
            // the data alone, with done already set.
            NavMeshBuilder::Accept(*state.data, state.work.get(), state.bounds);
            state.succeeded = true;
        } catch (const std::exception& error) {
            Log::Error("The navigation bake failed: {}", error.what());
        }
    }

    std::vector<std::shared_ptr<NavMeshBakeOperation::State>> _running;
};

}  // namespace

bool NavMeshBakeOperation::IsDone() const {
    return _state && _state->done;
}
bool NavMeshBakeOperation::Succeeded() const {
    return _state && _state->succeeded;
}

void NavMeshBakeOperation::OnCompleted(Callback<void(const NavMeshBakeOperation&)> callback) const {
    if (!_state) return;
    _state->callbacks.push_back(std::move(callback));
    // The watcher drops a state once it finishes, so a late callback has to hand it back for
    // reporting.
    if (_state->done) World::Get<BakeWatcher>().reporting.push_back(_state);
}

void NavMeshBuilder::CollectSources(const Transform& root, int layerMask, std::vector<NavMeshBuildSource>& sources) {
    for (const Ref<Collider>& collider : root.GetSceneObject().GetComponentsInChildren<Collider>(Search::ActiveOnly)) {
        // Layer 3 passes when the mask has bit 3, value 8, set.
        if (!collider->Enabled() || (layerMask & (1 << collider->GetSceneObject().Layer())) == 0) continue;
        sources.push_back(SourceOf(*collider));
    }
}

bool NavMeshBuilder::UpdateNavMeshData(NavMeshData& data, const NavMeshBuildSettings& settings,
                                       std::span<const NavMeshBuildSource> sources, const Bounds& bounds) {
    // If Bake throws, Accept is not reached and the data keeps its previous bake.
    Accept(data, Bake(settings, sources, bounds), bounds);
    return !data.IsEmpty();
}

NavMeshBakeOperation NavMeshBuilder::UpdateNavMeshDataAsync(const std::shared_ptr<NavMeshData>& data,
                                                            const NavMeshBuildSettings& settings,
                                                            std::span<const NavMeshBuildSource> sources,
                                                            const Bounds& bounds) {
    auto state = std::make_shared<NavMeshBakeOperation::State>();
    state->data = data;
    state->bounds = bounds;
    // The caller's span may be gone before the worker reads it.
    std::vector<NavMeshBuildSource> copies(sources.begin(), sources.end());
    for (NavMeshBuildSource& copy : copies) copy.component = {};  // references are for the main thread only
    // The launch policy is needed: a deferred task would never show as ready in Poll.
    state->work = std::async(std::launch::async,
                             [settings, copies = std::move(copies), bounds] { return Bake(settings, copies, bounds); });
    World::Get<BakeWatcher>().Add(state);
    return NavMeshBakeOperation(std::move(state));
}

// Replaces the tile without editing the old one, so whoever still shares that keeps an intact
// bake.
void NavMeshBuilder::Accept(NavMeshData& data, std::shared_ptr<const NavMeshData::Tile> tile, const Bounds& bounds) {
    data._tile = std::move(tile);
    data._bounds = bounds;
}

}  // namespace Korvel
