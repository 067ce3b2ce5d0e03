/*
 * Paints a view in passes: shadow map, solids, sky, edge filter, then see-through layers.
 * `Classify` first sorts each mesh into the lists that those passes consume; one mesh can be both
 * caster and solid. The lists are members refilled by each `Paint`, and their items point into the
 * view's draws, so they hold good only during that call. Overlays skip all this and go straight to
 * the triangle painter.
 */
#include "host/gl/view_painter.h"

#include "host/gl/runs.h"

namespace Korvel::Host::Gl {
namespace {

/// Never NaN, which would break sorting.
float SortDistance(const RenderView& view, Vector3 point) {
    const Vector3 offset = point - view.eye;
    // Along the forward direction, things side by side rank equal: with forward (0, 0, 1), an
    // offset of (3, 0, 4) counts as 4, but as 5 by plain distance.
    const float distance = view.sortAlongForward ? Vector3::Dot(offset, view.forward) : offset.Magnitude();
    return std::isnan(distance) ? 0.0f : distance;
}

/// How near to the eye and how far from it any point of a box may be.
struct Reach {
    // The farthest is an upper bound, from the sphere round the box: a centre 10 away with extents
    // (3, 4, 0) gives 15. Erring high may add fog shading for nothing but can't leave it out.
    Reach(const RenderView& view, const Bounds& bounds)
        : nearest(Vector3::Distance(bounds.ClosestPoint(view.eye), view.eye)),
          farthest(Vector3::Distance(bounds.center, view.eye) + bounds.extents.Magnitude()) {}

    float nearest;
    float farthest;
};

/// Whether the fog hides all of something: past its end, the fog is the very colour of the sky drawn behind, and
/// see-through things fade out altogether.
bool IsLostInFog(const RenderView& view, Reach reach, bool foggy) {
    // Judged by the nearest point, so a box that is only partly past the fog's end is kept.
    return foggy && !view.background && reach.nearest > FullFogDistance(view.atmosphere);
}

}  // namespace

ViewPainter::ViewPainter(Device& device) : _device(device), _meshPainter(device), _trianglePainter(device) {}

void ViewPainter::Paint(const RenderView& view, Picture& picture) {
    _casters.clear();
    _solids.clear();
    _layers.clear();
    _shadowArea.reset();
    // Must come before the loop, since `Classify` tests casters against this area.
    if (view.shadows) _shadowArea.emplace(view);
    for (const MeshDraw& draw : view.draws.Meshes()) Classify(draw, view);
    for (const DrawList::Batch& batch : view.draws.Batches()) {
        // The batch pointer marks the layer as triangles; its mesh item stays empty.
        _layers.push_back({batch.sort.order, SortDistance(view, batch.sort.center), {}, &batch});
    }

    _device.shaders.SetView(view);
    // This redirects drawing and the viewport to the map, so it comes before `picture.Begin`,
    // which sets both for the picture.
    if (view.shadows) PaintShadowMap();
    picture.Begin(view.background.value_or(Color::Clear()));
    PaintSolids(view);
    if (!view.background) PaintSky();
    // After the sky, so that outlines against it are smoothed too.
    picture.EndSolids(_device);
    PaintLayers(view);
}

void ViewPainter::PaintOverlay(const DrawList& overlay, Vector2 size) {
    _batchRun.clear();
    for (const DrawList::Batch& batch : overlay.Batches()) _batchRun.push_back(&batch);
    // Stable, so batches of equal order stay as the list has them.
    std::ranges::stable_sort(_batchRun, {}, [](const DrawList::Batch* batch) { return batch->sort.order; });

    _device.shaders.SetOverlay(size);
    _trianglePainter.Load(overlay);
    _trianglePainter.Paint(overlay, _batchRun, nullptr);
}

void ViewPainter::Classify(const MeshDraw& draw, const RenderView& view) {
    if (!draw.mesh) return;
    // The fallback is a member because the item keeps a pointer to the material.
    const Material& material = draw.material ? *draw.material : _plainMaterial;
    const Bounds bounds = draw.mesh->GetBounds().Transformed(draw.localToWorld);
    // Shadows go by the nearest point and fog by the farthest, so a mesh gets either feature as
    // soon as part of it may need it.
    const Reach reach(view, bounds);
    // Shadows fade out by their distance, and the fog starts at its own: a software rasteriser pays on every pixel
    // for the shading of either, even where it comes to nothing.
    const MeshItem item{.draw = &draw,
                        .mesh = draw.mesh.Get(),
                        .material = &material,
                        .texture = (draw.appearance.texture ? draw.appearance.texture : material.texture).Get(),
                        .distance = SortDistance(view, bounds.center),
                        .mirrored = draw.localToWorld.Determinant() < 0.0f,
                        .shadowed = view.shadows && draw.receiveShadows && material.lit &&
                                    reach.nearest < view.atmosphere.shadowDistance,
                        .foggy = view.atmosphere.fog && material.fog && reach.farthest > view.atmosphere.fogStart};

    const bool solid = material.blend == BlendMode::Opaque;
    // Comes before the frustum test, as something out of view can still cast a shadow into it.
    // `_shadowArea` is empty without shadows, so `MayShowShadowOf` has to be false there and stay
    // ahead of `Overlaps`.
    if (solid && draw.castShadows && view.MayShowShadowOf(bounds) && _shadowArea->Overlaps(bounds)) {
        _casters.push_back(item);
    }
    if (!view.frustum.Touches(bounds) || IsLostInFog(view, reach, item.foggy)) return;
    if (solid) {
        _solids.push_back(item);
    } else {
        _layers.push_back({draw.sortingOrder, item.distance, item, nullptr});
    }
}

void ViewPainter::PaintShadowMap() {
    std::ranges::sort(_casters, {}, &MeshItem::ShapeKey);
    _shadowMap.Begin(_shadowArea->Texels());
    _meshPainter.PaintShadows(_casters);
    _shadowMap.End();
}

void ViewPainter::PaintSolids(const RenderView& view) {
    // Within one sorting order, equal surfaces are grouped, and each group runs from near to far
    // so that the depth test can reject hidden pixels early.
    std::ranges::sort(_solids, {}, [](const MeshItem& item) {
        return std::tuple(item.draw->sortingOrder, item.SurfaceKey(), item.distance);
    });
    _meshPainter.Paint(_solids, view);
}

void ViewPainter::PaintSky() {
    _device.shaders.Use(Shader::Sky);
    // Drawn after the solids and tested against their depth, so that they hide it; it writes no
    // depth of its own.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    _device.FillViewport();
}

void ViewPainter::PaintLayers(const RenderView& view) {
    // Far to near within each order, as blending needs: distances 5 and 20 sort as -20, -5. Ties
    // keep the order of insertion, meshes before batches.
    std::ranges::stable_sort(_layers, {}, [](const Layer& layer) { return std::pair(layer.order, -layer.distance); });
    _trianglePainter.Load(view.draws);

    const auto isMesh = [](const Layer& layer) { return layer.batch == nullptr; };
    // Meshes and triangles may alternate, and each change starts a new run: mesh, mesh, batch,
    // mesh takes three calls. Painting all of one kind first would break the blending order.
    ForEachRun(_layers, isMesh, [&](std::span<const Layer> run) {
        if (isMesh(run.front())) {
            _meshRun.clear();
            for (const Layer& layer : run) _meshRun.push_back(layer.mesh);
            _meshPainter.Paint(_meshRun, view);
        } else {
            _batchRun.clear();
            for (const Layer& layer : run) _batchRun.push_back(layer.batch);
            _trianglePainter.Paint(view.draws, _batchRun, &view);
        }
    });
}

}  // namespace Korvel::Host::Gl
