#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Korvel {

template <class T>
class Fields;

/// The bones that move a vertex, and by how much each. The weights add up to 1.
struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};

    bool operator==(const BoneWeight&) const = default;
};

/// Another form of a mesh, as an offset for each vertex at full weight.
struct BlendShape {
    static void Describe(Fields<BlendShape>& fields);

    std::string name;
    std::vector<Vector3> positionOffsets;
    std::vector<Vector3> normalOffsets;  ///< May be empty.
};

/// Triangles, which face the side from which they run clockwise. A per-vertex list that isn't as long as `positions`
/// counts as missing.
struct MeshData {
    static void Describe(Fields<MeshData>& fields);

    /// A unit square about the origin, facing -z.
    static MeshData Quad();

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int TriangleCount() const;
    template <class T>
    bool Has(const std::vector<T>& attribute) const {
        return !attribute.empty() && attribute.size() == positions.size();
    }
    /// Whether every sub-mesh is whole triangles of vertices that exist.
    bool HasValidIndices() const;
    Bounds CalculateBounds() const;

    /// Leaves one empty sub-mesh, and keeps the memory.
    void Clear();
    /// Smooth wherever triangles share a vertex.
    void RecalculateNormals();
    /// Along the texture's u. Needs normals and texture coordinates, and leaves none without them.
    void RecalculateTangents();

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;  ///< w is the handedness, 1 or -1.
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindPoses;  ///< From the mesh's space to each bone's.
    std::vector<BlendShape> blendShapes;
    std::vector<std::vector<int>> subMeshes =
        std::vector<std::vector<int>>(1);  ///< Three indices for each triangle; one list for each material.
};

}  // namespace Korvel
