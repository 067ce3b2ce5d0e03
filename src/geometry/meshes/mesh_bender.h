#pragma once

#include <vector>

#include "geometry/meshes/line_3d.h"
#include "geometry/meshes/mesh_builder.h"

namespace Korvel {

/// Does the building for every `Line3D` of a world, one at a time and in the same buffers.
///
/// A path can only be walked, not indexed by distance, so each copy's vertices are placed in the order of their x.
class MeshBender {
public:
    /// Takes the mesh to copy; false if it has no length along `direction`.
    bool Load(const Mesh& mesh, Line3D::Direction direction);
    /// The result is valid until the next call.
    const MeshBuilder& Bend(const BezierPath3D& path, Vector3 scale, Line3D::Mode mode);

private:
    void SortVertices();
    /// False when the path ran out and that cut the copy short.
    bool AddCopy(BezierPath3D::SegmentEnumerator& walker, Vector3 scale, Line3D::Mode mode);
    /// Of the copy that starts at output vertex `first`, as far as their vertices lie before `end`.
    void AddTriangles(int first, int end);

    MeshBuilder _meshData;  ///< The mesh to copy, turned so that x lies along the path.
    MeshBuilder _meshBuilder;
    Bounds _meshBounds;
    std::vector<int> _vertexOrder;       ///< The vertices of `_meshData` by rising x.
    std::vector<int> _vertexReverseMap;  ///< Each vertex's place in that order.
};

}  // namespace Korvel
