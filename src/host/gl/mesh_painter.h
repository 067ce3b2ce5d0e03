#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_view.h"
#include "host/gl/device.h"

namespace Korvel::Host::Gl {

/// A mesh draw with its references resolved, for the length of one pass.
struct MeshItem {
    /// Equal for the items that one call can draw, in colour or as shadows.
    auto ShapeKey() const { return std::tuple(mesh->InstanceId(), draw->subMesh, mirrored, material->doubleSided); }
    auto SurfaceKey() const {
        return std::tuple(material->InstanceId(), texture ? texture->InstanceId() : 0, shadowed, foggy, ShapeKey());
    }

    const MeshDraw* draw;
    Mesh* mesh;
    const Material* material;
    Texture* texture;
    float distance;  ///< From the camera, for sorting.
    bool mirrored;
    bool shadowed;  ///< Near enough for shadows to fall on it.
    bool foggy;     ///< Reaches into the fog.
};

/// Draws meshes in the order given, each run of like ones as instances in one call.
class MeshPainter {
public:
    explicit MeshPainter(Device& device);

    void PaintShadows(std::span<const MeshItem> items);
    void Paint(std::span<const MeshItem> items, const RenderView& view);

private:
    struct Instance {
        std::array<Vector4, 3> localToWorld;  ///< Its rows.
        Color color;
        Color flash;
        Vector2 uvScale;
        Vector2 uvOffset;
    };

    static Instance InstanceOf(const MeshItem& item);
    void UseSurface(const MeshItem& item, const RenderView& view);
    void DrawInstances(std::span<const MeshItem> run);

    Device& _device;
    VertexArrayName _layout;
    BufferName _instanceBuffer;
    std::vector<Instance> _instances;
};

}  // namespace Korvel::Host::Gl
