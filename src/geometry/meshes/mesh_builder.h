#pragma once

#include <vector>

#include "engine/render/mesh_data.h"
#include "foundation/containers/exposed_list.h"

namespace Korvel {

class Mesh;

/// A reusable buffer in which a mesh is put together, to be written out in one go. Its lists keep their memory.
///
/// The per-vertex lists run in parallel. One that isn't as long as `vertices` is left out of the mesh.
class MeshBuilder {
public:
    MeshBuilder() { MoveToSpecificSubMesh(0); }

    void Clear();

    /// The indices of the current sub-mesh, to which new triangles go.
    std::vector<int>& Triangles() { return subTriangles[_subMeshIndex]; }
    /// Adds empty sub-meshes as needed, and returns `index`.
    int MoveToSpecificSubMesh(int index);
    int MoveToNextSubMesh() { return MoveToSpecificSubMesh(_subMeshIndex + 1); }

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    void AddTriangle(int i1, int i2, int i3);
    void AddTriangle(Vector3 v1, Vector3 v2, Vector3 v3);

    /// Appends a vertex of `source` with whatever attributes it has there.
    void AddFrom(const MeshBuilder& source, int index);
    /// Overwrites a vertex, in whatever attributes this builder has.
    void SetFrom(const MeshBuilder& source, int sourceIndex, int targetIndex);

    /// Replaces the contents, and moves to the last sub-mesh.
    void FillValues(const Mesh& mesh);
    /// Replaces the contents, and moves to the first sub-mesh.
    void FillValues(const MeshBuilder& source);
    void BuildMesh(Mesh& mesh) const;

    /// Not finite while there are no vertices.
    Bounds CalculateBounds() const;

    template <class T>
    static void AddTo(const std::vector<T>& source, std::vector<T>& target, int index) {
        if (!source.empty()) target.push_back(source.at(index));
    }
    template <class T>
    static void SetFrom(std::vector<T>& target, const std::vector<T>& source, int sourceIndex, int targetIndex) {
        if (!target.empty()) target.at(targetIndex) = source.at(sourceIndex);
    }

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    ExposedList<std::vector<int>> subTriangles;  ///< The slots beyond the count wait, emptied, for reuse.
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;

private:
    int _subMeshIndex = 0;
};

}  // namespace Korvel
