#pragma once

#include <span>
#include <vector>

#include "engine/render/render_view.h"
#include "host/gl/device.h"

namespace Korvel::Host::Gl {

/// Draws a list's loose triangles in the order given, each run of one style in one call.
class TrianglePainter {
public:
    explicit TrianglePainter(Device& device);

    /// Sends the vertices that the following `Paint` calls use.
    void Load(const DrawList& list);
    /// `view` is null for the overlay.
    void Paint(const DrawList& list, std::span<const DrawList::Batch* const> batches, const RenderView* view);

private:
    void UseStyle(const TriangleStyle& style, const RenderView* view);

    Device& _device;
    VertexArrayName _layout;
    BufferName _vertexBuffer;
    BufferName _indexBuffer;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Korvel::Host::Gl
