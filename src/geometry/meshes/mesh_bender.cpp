/*
 * Bends copies of a mesh along a path. Loading turns the mesh so its length lies along x and sorts
 * its vertices by x; bending then moves along the path by the x gap between neighbouring vertices
 * and places each on the frame found there. Bend needs a Load that returned true, since it divides
 * by the mesh's length.
 */
#include "geometry/meshes/mesh_bender.h"

#include <algorithm>
#include <numeric>

namespace Korvel {
namespace {

/// Beyond this, steps grow too small for a float to register, and the walk would never end.
constexpr float MaxVertices = 2'000'000;

// Each turn is a rotation, not a swap of axes, so triangles keep their winding. The chosen axis
// ends up pointing to negative x: a vertex at y = 2 gets x = -2, so the high end comes first along
// the path.
Vector3 TurnToX(Vector3 v, Line3D::Direction direction) {
    switch (direction) {
        case Line3D::Direction::Y: return {-v.y, v.x, v.z};
        case Line3D::Direction::Z: return {-v.z, v.y, v.x};
        default: return v;
    }
}

/// The place on the path that a cross-section of the mesh is put at.
struct Station {
    explicit Station(const BezierPath3D::SegmentEnumerator& walker)
        : point(walker.CurrentPoint()), frame(walker.CurrentDirection(), walker.CurrentNormal()) {}

    Vector3 point;
    Axis frame;
};

}  // namespace

bool MeshBender::Load(const Mesh& mesh, Line3D::Direction direction) {
    _meshData.FillValues(mesh);
    for (Vector3& vertex : _meshData.vertices) vertex = TurnToX(vertex, direction);
    for (Vector3& normal : _meshData.normals) normal = TurnToX(normal, direction);
    _meshBounds = _meshData.CalculateBounds();
    SortVertices();
    return _meshBounds.extents.x > 0;
}

const MeshBuilder& MeshBender::Bend(const BezierPath3D& path, Vector3 scale, Line3D::Mode mode) {
    BezierPath3D::SegmentEnumerator walker = path.GetEnumerator(1);
    const float copies = walker.CalculateTotalLength() / (_meshBounds.Size().x * scale.x);
    if (copies * _meshData.VertexCount() > MaxVertices)
        throw InvalidOperation("The line's mesh is too short for its path.");
    walker.MoveForward(0);

    _meshBuilder.Clear();
    if (mode == Line3D::Mode::Stretch) {
        // Rounds to whole copies and spreads the difference over them: a path of 10 and a mesh of
        // 3 give 3.33 copies, so 3 are laid, each stretched by 1.11.
        const int wholeCopies = std::max(1, Math::RoundToInt(copies));
        scale.x *= copies / wholeCopies;
        for (int i = 0; i < wholeCopies; ++i) AddCopy(walker, scale, mode);
    } else {
        while (AddCopy(walker, scale, mode)) continue;
    }
    return _meshBuilder;
}

void MeshBender::SortVertices() {
    _vertexOrder.resize(_meshData.vertices.size());
    std::iota(_vertexOrder.begin(), _vertexOrder.end(), 0);
    std::ranges::stable_sort(_vertexOrder, {}, [this](int vertex) { return _meshData.vertices[vertex].x; });

    // For x values 5, 1, 3 the order is 1, 2, 0 and this map is 2, 0, 1.
    _vertexReverseMap.resize(_vertexOrder.size());
    for (int place = 0; const int vertex : _vertexOrder) _vertexReverseMap[vertex] = place++;
}

bool MeshBender::AddCopy(BezierPath3D::SegmentEnumerator& walker, Vector3 scale, Line3D::Mode mode) {
    const int first = _meshBuilder.VertexCount();
    // Starting from the lowest x makes the first step zero, so a copy begins where the walker
    // stopped after the previous one.
    float lastX = _meshData.vertices[_vertexOrder.front()].x * scale.x;
    Station station(walker);

    for (const int vertex : _vertexOrder) {
        const Vector3 local = Vector3::Scale(_meshData.vertices[vertex], scale);
        if (const float distance = local.x - std::exchange(lastX, local.x); distance > 0) {
            // A stretched copy is placed in full even if rounding makes its last step overrun the
            // path; in other modes the copy ends before this vertex.
            if (!walker.MoveForward(distance) && mode != Line3D::Mode::Stretch) {
                AddTriangles(first, _meshBuilder.VertexCount());
                return false;
            }
            station = Station(walker);
        }
        _meshBuilder.AddFrom(_meshData, vertex);
        _meshBuilder.vertices.back() = station.point + Line3D::LocalToWorld(station.frame, {0, local.y, local.z});
        if (!_meshData.normals.empty()) {
            _meshBuilder.normals.back() = Line3D::LocalToWorld(station.frame, _meshData.normals[vertex]);
        }
    }
    AddTriangles(first, _meshBuilder.VertexCount());
    return true;
}

void MeshBender::AddTriangles(int first, int end) {
    for (int subMesh = 0; subMesh < _meshData.subTriangles.Count(); ++subMesh) {
        _meshBuilder.MoveToSpecificSubMesh(subMesh);
        const std::vector<int>& indices = _meshData.subTriangles[subMesh];
        const auto copyOf = [&](std::size_t i) { return first + _vertexReverseMap.at(indices[i]); };
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const int a = copyOf(i), b = copyOf(i + 1), c = copyOf(i + 2);
            // If a copy starting at 100 was cut after 10 vertices, end is 110: corner 109 exists,
            // corner 110 was never added.
            if (std::max({a, b, c}) < end) _meshBuilder.AddTriangle(a, b, c);
        }
    }
}

}  // namespace Korvel
