/*
 * Draws batches of triangles in their given order, joining neighbours of equal style into one
 * call. `Load` must have sent the same list's vertices before `Paint`, which uploads only indices,
 * run by run, while `UseStyle` sets the state for each. Blending is left on, and culling and depth
 * writes off.
 */
#include "host/gl/triangle_painter.h"

#include <cstddef>

#include "host/gl/runs.h"

namespace Korvel::Host::Gl {
namespace {

using Vertex = DrawList::Vertex;

void SetScissor(const std::optional<Rect>& area) {
    SetEnabled(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    // Keeps very large areas within what converts to whole pixels.
    const Rect limited = area->Intersection({0, 0, 32768, 32768});
    const Vector2Int min = Vector2Int::RoundToInt(limited.Min());
    // Rounds the corners, not the size, so that areas sharing an edge still meet: 10.4 to 20.6
    // becomes 10 to 21, 11 wide, where rounding the width of 10.2 would stop at 20.
    const Vector2Int size = Vector2Int::RoundToInt(limited.Max()) - min;
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

TrianglePainter::TrianglePainter(Device& device) : _device(device) {
    // The vertex array remembers the formats and both buffer bindings made below.
    glBindVertexArray(_layout);
    DescribeFloats(0, 0, 3, offsetof(Vertex, position));
    DescribeFloats(1, 0, 2, offsetof(Vertex, uv));
    DescribeColor32(2, 0, offsetof(Vertex, color));
    DescribeColor32(3, 0, offsetof(Vertex, field.outlineColor));
    // Reads three floats in a row, so the two members after `outlineWidth` must stay floats next
    // to it.
    DescribeFloats(4, 0, 3, offsetof(Vertex, field.outlineWidth));
    glBindVertexBuffer(0, _vertexBuffer, 0, sizeof(Vertex));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
}

void TrianglePainter::Load(const DrawList& list) {
    Upload(_vertexBuffer, list.Vertices(), GL_STREAM_DRAW);
}

void TrianglePainter::Paint(const DrawList& list, std::span<const DrawList::Batch* const> batches,
                            const RenderView* view) {
    glBindVertexArray(_layout);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Only neighbours are joined, as blending depends on order: styles A, A, B, A take three
    // calls.
    ForEachRun(batches, &DrawList::Batch::style, [&](std::span<const DrawList::Batch* const> run) {
        _indices.clear();
        for (const DrawList::Batch* batch : run) {
            const auto first = list.Indices().begin() + batch->firstIndex;
            // Indices count from the start of the whole vertex list, so those of several batches
            // join without adjustment.
            _indices.insert(_indices.end(), first, first + batch->indexCount);
        }
        Upload(_indexBuffer, _indices, GL_STREAM_DRAW);
        UseStyle(run.front()->style, view);
        _device.Draw({0, _indices.size()});
    });
    // A scissor left on would crop later clears and copies.
    glDisable(GL_SCISSOR_TEST);
}

void TrianglePainter::UseStyle(const TriangleStyle& style, const RenderView* view) {
    const ShaderFeatures features{.textured = static_cast<bool>(style.texture),
                                  .fog = view && view->atmosphere.fog && style.fog,
                                  .distanceField = style.texture && style.distanceField};
    if (style.texture) _device.textures.Bind(*style.texture);
    _device.shaders.Use(Shader::Triangles, features);
    // Uniforms go to the program in use, so this has to follow `Use`. The program keeps the value,
    // hence the reset to 0.
    glUniform1f(Uniform::Additive, style.blend == BlendMode::Additive ? 1.0f : 0.0f);
    SetEnabled(GL_DEPTH_TEST, view && style.depthTest);
    SetScissor(style.scissor);
}

}  // namespace Korvel::Host::Gl
