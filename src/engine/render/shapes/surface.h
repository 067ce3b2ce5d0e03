#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"

namespace Korvel::Shapes {

/// The triangles of a model while it is being put together.
struct Surface {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
        std::optional<Color> color;  ///< Left open for an enclosing part to paint.
    };

    struct Triangle {
        int corners[3] = {};
        std::optional<int> subMesh;  ///< Left open for an enclosing part to choose.
    };

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    Bounds CalculateBounds() const;

    /// Winds the triangle to face the way its normals do, and leaves it out if it has no area.
    void AddTriangle(int a, int b, int c);
    /// Adds a sheet of `columns` by `rows` vertices, and the triangles between them.
    void AddGrid(int columns, int rows, FunctionRef<Vertex(int column, int row)> vertexAt);
    /// Fills a simple outline, which may repeat points; `vertexAt` puts a point of it into space.
    void AddFace(std::span<const Vector2> outline, FunctionRef<Vertex(Vector2 point)> vertexAt);
    void Append(const Surface& other);

    /// A mirroring matrix is fine: the triangles go on facing outward.
    void Transform(const Matrix4x4& matrix);
    /// Scales x and z by `taper` and shifts them by `lean` at the top, fading to no change at the bottom.
    void Taper(Vector2 taper, Vector2 lean);
    /// Shades each triangle flat.
    void Facet();
    /// Lays the whole texture on each of the six sides.
    void MapUvsOnBox();

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
};

}  // namespace Korvel::Shapes
