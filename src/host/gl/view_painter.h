#pragma once

#include <optional>
#include <vector>

#include "host/gl/mesh_painter.h"
#include "host/gl/shadow_area.h"
#include "host/gl/targets.h"
#include "host/gl/triangle_painter.h"

namespace Korvel::Host::Gl {

/// Puts a draw list in order and draws it: shadows, solid things, the sky, and then whatever is see-through.
class ViewPainter {
public:
    explicit ViewPainter(Device& device);

    void Paint(const RenderView& view, Picture& picture);
    /// Draws over the bound framebuffer.
    void PaintOverlay(const DrawList& overlay, Vector2 size);

private:
    /// Something see-through: a mesh, or else a batch of triangles.
    struct Layer {
        int order;
        float distance;
        MeshItem mesh;
        const DrawList::Batch* batch;
    };

    void Classify(const MeshDraw& draw, const RenderView& view);
    void PaintShadowMap();
    void PaintSolids(const RenderView& view);
    void PaintSky();
    void PaintLayers(const RenderView& view);

    Device& _device;
    MeshPainter _meshPainter;
    TrianglePainter _trianglePainter;
    ShadowMap _shadowMap;
    const Material _plainMaterial{};

    std::optional<ShadowArea> _shadowArea;  ///< Of the view being painted, if it has shadows.
    // Refilled for each view; members only to keep their memory.
    std::vector<MeshItem> _casters;
    std::vector<MeshItem> _solids;
    std::vector<Layer> _layers;
    std::vector<MeshItem> _meshRun;
    std::vector<const DrawList::Batch*> _batchRun;
};

}  // namespace Korvel::Host::Gl
