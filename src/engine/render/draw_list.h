#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/appearance.h"

namespace Korvel {

class Material;
class Mesh;
class Texture;

/// Where something see-through goes among the rest: by rising `order`, then from far to near, then as added.
struct SortKey {
    int order = 0;
    Vector3 center;  ///< In the world. The parts of one canvas share it, and so keep their sequence.
};

/// One sub-mesh, drawn with a material. Draws that share both become one draw call.
struct MeshDraw {
    Ref<Mesh> mesh;
    Ref<Material> material;  ///< Absent: plain lit white, which shows the vertex colours.
    Matrix4x4 localToWorld;
    int subMesh = 0;
    Appearance appearance;
    int sortingOrder = 0;
    Color tint;                    ///< Multiplies the colour.
    Color flash = Color::Clear();  ///< Covers the lit colour, as far as its alpha says.
    bool castShadows = false;
    bool receiveShadows = true;
};

struct DrawVertex {
    Vector3 position;
    Vector2 uv;  ///< (0, 0) is the texture's bottom left corner.
    Color32 color;
};

/// Reads a single-channel texture as distances to a glyph's edge: 0.5 on it, more inside. The vertex colour fills the
/// glyph, and its alpha fades the outline too. Widths are in the texture's own values, so below 0.5 in sum.
struct DistanceField {
    Color32 outlineColor{0, 0, 0};
    float outlineWidth = 0.0f;  ///< Grows outward from the edge.
    float dilation = 0.0f;      ///< Moves the edge outward, for bolder letters.
    float softness = 0.0f;      ///< Blurs the outer edge, for drop shadows.

    bool operator==(const DistanceField&) const = default;
};

/// How loose triangles are painted: unlit, from both sides, without writing depth. Neighbours in the drawing order
/// whose styles are equal, or differ only in their distance fields' values, become one draw call.
struct TriangleStyle {
    /// The texture, blending, depth test and fog of a material. Its colour is left for the vertices to carry.
    static TriangleStyle Of(const Material& material);

    Ref<Texture> texture;  ///< Absent: the vertex colours alone.
    BlendMode blend = BlendMode::Alpha;
    std::optional<DistanceField> distanceField;
    std::optional<Rect> scissor;  ///< In pixels from the bottom left corner of the screen.
    bool depthTest = true;        ///< In the world only.
    bool fog = true;              ///< In the world only.

    bool operator==(const TriangleStyle&) const = default;
};

/// What one camera sees, or what lies over the screen: plain data for the host to draw.
///
/// The overlay takes triangles only, in pixels from the bottom left corner, by rising `order` and then as added.
class DrawList {
public:
    /// Carries the distance field's values, so that texts of any outline can share a draw call.
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Color32 color;
        DistanceField field;
    };

    /// A stretch of `Indices` with one style.
    struct Batch {
        TriangleStyle style;
        SortKey sort;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void AddMesh(MeshDraw draw);

    /// Three `indices` into `vertices` for each triangle; one that is out of range throws. Everything is copied.
    void AddTriangles(const TriangleStyle& style, std::span<const DrawVertex> vertices, std::span<const int> indices,
                      const Matrix4x4& transform = {}, SortKey sort = {});
    /// Four `vertices` for each quad, in order round it.
    void AddQuads(const TriangleStyle& style, std::span<const DrawVertex> vertices, const Matrix4x4& transform = {},
                  SortKey sort = {});

    /// Keeps the memory for the next frame.
    void Clear();

    const std::vector<MeshDraw>& Meshes() const { return _meshes; }
    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    /// Returns the index of the first.
    std::uint32_t AddVertices(const TriangleStyle& style, std::span<const DrawVertex> vertices,
                              const Matrix4x4& transform);
    void AddBatch(const TriangleStyle& style, SortKey sort, std::size_t indexCount);

    std::vector<MeshDraw> _meshes;
    std::vector<Batch> _batches;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Korvel
