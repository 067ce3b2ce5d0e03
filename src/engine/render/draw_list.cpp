/*
 * Gathers meshes and loose triangles into flat arrays to be drawn later. Vertices are moved by
 * their transform as they are added, and indices are shifted to count from the start of the shared
 * vertex array. A batch notes the current end of the index array as its start, so it must be
 * recorded before its indices are appended.
 */
#include "engine/render/draw_list.h"

#include <stdexcept>

#include "engine/render/material.h"

namespace Korvel {

TriangleStyle TriangleStyle::Of(const Material& material) {
    return {.texture = material.texture, .blend = material.blend, .depthTest = material.depthTest, .fog = material.fog};
}

void DrawList::AddMesh(MeshDraw draw) {
    if (draw.mesh) _meshes.push_back(std::move(draw));
}

void DrawList::AddTriangles(const TriangleStyle& style, std::span<const DrawVertex> vertices,
                            std::span<const int> indices, const Matrix4x4& transform, SortKey sort) {
    const auto exists = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    // Checked before anything is stored, so a throw leaves the list as it was.
    if (indices.size() % 3 != 0 || !std::ranges::all_of(indices, exists)) {
        throw std::out_of_range("The indices don't make triangles of the given vertices.");
    }
    AddBatch(style, sort, indices.size());
    const std::uint32_t first = AddVertices(style, vertices, transform);
    for (const int index : indices) _indices.push_back(first + index);
}

void DrawList::AddQuads(const TriangleStyle& style, std::span<const DrawVertex> vertices, const Matrix4x4& transform,
                        SortKey sort) {
    // Four vertices give two triangles, so 8 vertices make 12 indices. The division drops an
    // incomplete last quad, as the loop below does.
    AddBatch(style, sort, vertices.size() / 4 * 6);
    for (std::uint32_t quad = AddVertices(style, vertices, transform); quad + 4 <= _vertices.size(); quad += 4) {
        _indices.insert(_indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
    }
}

void DrawList::Clear() {
    _meshes.clear();
    _batches.clear();
    _vertices.clear();
    _indices.clear();
}

std::uint32_t DrawList::AddVertices(const TriangleStyle& style, std::span<const DrawVertex> vertices,
                                    const Matrix4x4& transform) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const DistanceField field = style.distanceField.value_or(DistanceField());
    for (const DrawVertex& vertex : vertices) {
        _vertices.push_back({transform.MultiplyPoint3x4(vertex.position), vertex.uv, vertex.color, field});
    }
    return first;
}

void DrawList::AddBatch(const TriangleStyle& style, SortKey sort, std::size_t indexCount) {
    if (indexCount == 0) return;
    _batches.push_back(
        {style, sort, static_cast<std::uint32_t>(_indices.size()), static_cast<std::uint32_t>(indexCount)});
    // The vertices carry the field's values, so the batch keeps only the fact that there is a
    // field. Styles that differ just in outline or softness then compare equal.
    if (style.distanceField) _batches.back().style.distanceField.emplace();
}

}  // namespace Korvel
