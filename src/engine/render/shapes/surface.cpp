/*
 * Builds an indexed triangle mesh and reshapes it in place, with each triangle naming its corners
 * by their index in `vertices`. `AddGrid` and `AddFace` append vertices and pass their triangles
 * through `AddTriangle`, which reads the vertex normals to choose the winding, so the callbacks
 * have to supply usable normals. `Transform` and `Taper` move the vertices and correct the normals
 * to match. `Facet` and `MapUvsOnBox` empty the vertex list and refill it from the triangles, so
 * vertices get duplicated, indices change and vertices without a triangle disappear.
 */
#include "engine/render/shapes/surface.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/math/ear_clipping.h"

namespace Korvel::Shapes {
namespace {

/// Unlike `Normalized`, this works for the tiny cross products of small details.
Vector3 Direction(Vector3 vector) {
    const float length = vector.Magnitude();
    // A zero vector has no direction and comes back as up, which avoids a division by zero.
    return length > 0 ? vector / length : Vector3::Up();
}

/// The directions of u and v on each side of a box, as seen from outside.
struct BoxSide {
    Vector3 u, v;

    // With u = (1, 0, 0) and v = (0, 1, 0), v × u is (0, 0, -1), so that side faces -z. Swapping
    // the operands would turn all six sides inward.
    Vector3 Normal() const { return Vector3::Cross(v, u); }
};
// The sides face +y, -y, -z, +z, +x and -x in turn. The order matters: `MapUvsOnBox` keeps the
// earlier side when two are nearly tied.
constexpr std::array<BoxSide, 6> BoxSides{{{Vector3::Right(), Vector3::Forward()},
                                           {Vector3::Right(), Vector3::Back()},
                                           {Vector3::Right(), Vector3::Up()},
                                           {Vector3::Left(), Vector3::Up()},
                                           {Vector3::Forward(), Vector3::Up()},
                                           {Vector3::Back(), Vector3::Up()}}};

}  // namespace

Bounds Surface::CalculateBounds() const {
    return Bounds::Around(vertices, [](const Vertex& vertex) { return vertex.position; });
}

void Surface::AddTriangle(int a, int b, int c) {
    const Vector3 toB = vertices[b].position - vertices[a].position;
    const Vector3 toC = vertices[c].position - vertices[a].position;
    const Vector3 facing = Vector3::Cross(toB, toC);
    const float reach = toB.SqrMagnitude() + toC.SqrMagnitude();
    // Both sides of the test grow with the fourth power of the size, so a small triangle isn't
    // mistaken for a thin one. Two unit edges at a right angle give 1 against about 4e-10. The
    // constant drops what is tiny outright, including three equal points.
    if (facing.SqrMagnitude() <= 1e-10f * reach * reach + 1e-20f) return;

    // Swapping two corners reverses the cross product. When the normals cancel out, the order
    // given stays.
    if (Vector3::Dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    triangles.push_back({{a, b, c}});
}

void Surface::AddGrid(int columns, int rows, FunctionRef<Vertex(int column, int row)> vertexAt) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int here = VertexCount();
            vertices.push_back(vertexAt(column, row));
            // The first row and column have no neighbours behind them to form a cell with.
            if (row == 0 || column == 0) continue;
            // With 3 columns in an empty surface, the vertex at column 1, row 1 has index 4, and
            // its cell becomes 4, 3, 0 and 4, 0, 1. Where a row shrinks to one point,
            // `AddTriangle` leaves out the half of the cell without area.
            AddTriangle(here, here - 1, here - columns - 1);
            AddTriangle(here, here - columns - 1, here - columns);
        }
    }
}

void Surface::AddFace(std::span<const Vector2> outline, FunctionRef<Vertex(Vector2 point)> vertexAt) {
    // A repeated point still gets its vertex, so that a blend shape can pull it apart from its twin.
    std::vector<Vector2> distinct;
    std::vector<int> vertexOf;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Of a run of equal points only the last goes to the clipper, and the last point of the
        // outline is compared with the first. For A, A, B, C, `vertexOf` becomes 1, 2, 3 in an
        // empty surface.
        if (!Vector2::Approximately(outline[i], outline[(i + 1) % outline.size()])) {
            distinct.push_back(outline[i]);
            vertexOf.push_back(VertexCount());
        }
        vertices.push_back(vertexAt(outline[i]));
    }

    EarClipper clipper;
    std::vector<int> fill;
    clipper.Triangulate(distinct, fill);
    for (std::size_t i = 0; i < fill.size(); i += 3) {
        // The clipper's indices count within `distinct`, so `vertexOf` has to turn them into
        // vertex indices.
        AddTriangle(vertexOf[fill[i]], vertexOf[fill[i + 1]], vertexOf[fill[i + 2]]);
    }
}

void Surface::Append(const Surface& other) {
    for (Triangle triangle : other.triangles) {
        // The triangles go first because `VertexCount()` must still be the count from before the
        // other vertices arrive.
        for (int& corner : triangle.corners) corner += VertexCount();
        triangles.push_back(triangle);
    }
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void Surface::Transform(const Matrix4x4& matrix) {
    if (matrix == Matrix4x4::Identity()) return;

    // The cofactors turn normals as the inverse transpose does, and exist even for a scale of zero.
    const Vector3 x = matrix.Column(0).XYZ();
    const Vector3 y = matrix.Column(1).XYZ();
    const Vector3 z = matrix.Column(2).XYZ();
    // Cofactors are the inverse transpose times the determinant, so a mirroring matrix would flip
    // the normals without this sign. Scaling x by -1 gives cofactors (1, -1, -1), and the sign
    // makes them (-1, 1, 1).
    const float handedness = Math::Sign(matrix.Determinant());
    const Matrix4x4 forNormals = Matrix4x4::FromColumns(Vector4(Vector3::Cross(y, z)), Vector4(Vector3::Cross(z, x)),
                                                        Vector4(Vector3::Cross(x, y)), {});
    for (Vertex& vertex : vertices) {
        vertex.position = matrix.MultiplyPoint3x4(vertex.position);
        vertex.normal = Direction(forNormals.MultiplyVector(vertex.normal) * handedness);
    }
    if (handedness > 0) return;
    // Mirroring reverses the order in which corners run round a triangle; the swap restores it.
    for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
}

void Surface::Taper(Vector2 taper, Vector2 lean) {
    const Bounds bounds = CalculateBounds();
    const float height = bounds.Size().y;
    if (height <= 0) return;

    for (Vertex& vertex : vertices) {
        const float rise = (vertex.position.y - bounds.Min().y) / height;
        const Vector2 offset = (vertex.position - bounds.center).XZ();
        // How far this vertex would move at the top; `rise` scales it down below. With an offset
        // of 1, a taper of 0.5 and no lean it is -0.5, so halfway up the vertex moves from 1 to
        // 0.75.
        const Vector2 shift = offset * (taper - Vector2::One()) + lean;
        // The floor keeps the division below finite where the shape tapers to a point.
        const Vector2 scale = Vector2::Max(Vector2::Lerp(Vector2::One(), taper, rise), {1e-3f, 1e-3f});
        const Vector2 sideways = vertex.normal.XZ() / scale;
        vertex.position += Vector3(shift.x, 0, shift.y) * rise;
        // Normals divide by the scale, and their y makes up for the slant. A wall at offset 1 and
        // height 1 that tapers to 0.5 gets (1, 0.5) at the bottom, which faces slightly upward.
        vertex.normal = Direction({sideways.x, vertex.normal.y - Vector2::Dot(sideways, shift) / height, sideways.y});
    }
}

void Surface::Facet() {
    const std::vector<Vertex> shared = std::exchange(vertices, {});
    for (Triangle& triangle : triangles) {
        // These are copies, so rewriting the corners below doesn't disturb them.
        const auto [a, b, c] = triangle.corners;
        const Vector3 origin = shared[a].position;
        // The winding decides which way the flat normal points, so the corners must already be in
        // outward order.
        const Vector3 normal = Direction(Vector3::Cross(shared[b].position - origin, shared[c].position - origin));
        for (int& corner : triangle.corners) {
            vertices.emplace_back(shared[corner]).normal = normal;
            corner = VertexCount() - 1;
        }
    }
}

void Surface::MapUvsOnBox() {
    const Bounds bounds = CalculateBounds();
    // The floor lets a flat surface be divided by its size.
    const Vector3 size = Vector3::Max(bounds.Size(), Vector3::One() * 1e-6f);
    const std::vector<Vertex> shared = std::exchange(vertices, {});
    // One slot for each vertex and side: triangles on the same side share a copy, while a corner
    // between three sides gets three.
    std::vector<std::array<std::optional<int>, BoxSides.size()>> copies(shared.size());

    for (Triangle& triangle : triangles) {
        const auto [a, b, c] = triangle.corners;
        const Vector3 normal = shared[a].normal + shared[b].normal + shared[c].normal;
        // The margin settles a bevel that faces two sides alike the same way whatever the rounding.
        const auto side = std::ranges::max_element(BoxSides, [&](const BoxSide& best, const BoxSide& other) {
            return Vector3::Dot(best.Normal(), normal) + 1e-3f < Vector3::Dot(other.Normal(), normal);
        });
        for (int& corner : triangle.corners) {
            std::optional<int>& copy = copies[corner][side - BoxSides.begin()];
            if (!copy) {
                copy = VertexCount();
                const Vector3 offset = shared[corner].position - bounds.center;
                // Runs from -0.5 to 0.5 across the bounds. At x = 3 in a box from 0 to 4 it is
                // 0.25, which gives 0.75 where u points right and 0.25 where it points left.
                const Vector3 place(offset.x / size.x, offset.y / size.y, offset.z / size.z);
                vertices.emplace_back(shared[corner]).uv = {Vector3::Dot(place, side->u) + 0.5f,
                                                            Vector3::Dot(place, side->v) + 0.5f};
            }
            corner = *copy;
        }
    }
}

}  // namespace Korvel::Shapes
