/*
 * Does the geometry work on plain mesh lists: a ready-made quad, index checks, bounds, normals and
 * tangents. Both recalculations walk the triangles through `ForEachTriangle`, add up a vector at
 * each corner and then bring the sums to unit length. Tangents are built on the normals, so the
 * normals must be up to date first.
 */
#include "engine/render/mesh_data.h"

#include <stdexcept>

#include "engine/core/fields/fields.h"

namespace Korvel {
namespace {

template <class Visit>
void ForEachTriangle(const MeshData& mesh, Visit visit) {
    // All sub-meshes are checked before the first visit, so a visitor may index `positions`
    // without checks of its own.
    if (!mesh.HasValidIndices()) throw std::out_of_range("The mesh's indices don't make triangles of its vertices.");
    for (const std::vector<int>& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) visit(indices[i], indices[i + 1], indices[i + 2]);
    }
}

/// Unlike `Normalized`, this keeps the direction of the tiny sums that small triangles give.
Vector3 UnitOrZero(Vector3 vector) {
    const float length = vector.Magnitude();
    return length > 0.0f ? vector / length : Vector3::Zero();
}

}  // namespace

void BlendShape::Describe(Fields<BlendShape>& fields) {
    fields.Add("name", &BlendShape::name)
        .Add("positionOffsets", &BlendShape::positionOffsets)
        .Add("normalOffsets", &BlendShape::normalOffsets);
}

void MeshData::Describe(Fields<MeshData>& fields) {
    fields.Add("positions", &MeshData::positions)
        .Add("normals", &MeshData::normals)
        .Add("colors", &MeshData::colors)
        .Add("uvs", &MeshData::uvs)
        .Add("blendShapes", &MeshData::blendShapes)
        .Add("subMeshes", &MeshData::subMeshes);
}

MeshData MeshData::Quad() {
    // Seen from -z, the first triangle runs bottom left, top left, top right, which is clockwise.
    return {.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
            .normals = std::vector(4, Vector3::Back()),
            .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
            .subMeshes = {{0, 1, 2, 0, 2, 3}}};
}

int MeshData::TriangleCount() const {
    std::size_t count = 0;
    for (const std::vector<int>& indices : subMeshes) count += indices.size() / 3;
    return static_cast<int>(count);
}

bool MeshData::HasValidIndices() const {
    // An index equal to the vertex count is already one too far. A sub-mesh without indices
    // passes.
    const auto exists = [count = VertexCount()](int index) { return index >= 0 && index < count; };
    return std::ranges::all_of(subMeshes, [&](const std::vector<int>& indices) {
        return indices.size() % 3 == 0 && std::ranges::all_of(indices, exists);
    });
}

Bounds MeshData::CalculateBounds() const {
    return Bounds::Around(positions);
}

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    tangents.clear();
    colors.clear();
    uvs.clear();
    boneWeights.clear();
    bindPoses.clear();
    blendShapes.clear();
    // `resize` also brings back a list if there were none, so `front` has something to refer to.
    subMeshes.resize(1);
    subMeshes.front().clear();
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), {});
    ForEachTriangle(*this, [&](int a, int b, int c) {
        // The product is twice as long as the triangle's area, so large triangles count for more.
        // In the quad's first triangle, (0, 1, 0) × (1, 1, 0) gives (0, 0, -1), the side it faces.
        const Vector3 weightedByArea = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (const int corner : {a, b, c}) normals[corner] += weightedByArea;
    });
    // A vertex that no triangle uses ends with a zero normal.
    for (Vector3& normal : normals) normal = UnitOrZero(normal);
}

void MeshData::RecalculateTangents() {
    tangents.clear();
    if (!Has(normals) || !Has(uvs)) return;

    std::vector<Vector3> alongU(positions.size());
    std::vector<Vector3> alongV(positions.size());
    ForEachTriangle(*this, [&](int a, int b, int c) {
        const Vector3 ab = positions[b] - positions[a];
        const Vector3 ac = positions[c] - positions[a];
        const Vector2 uvAb = uvs[b] - uvs[a];
        const Vector2 uvAc = uvs[c] - uvs[a];
        // Negative where the texture is mirrored, and the division below then turns the directions
        // the right way. At zero the texture has no direction on this triangle, so it adds
        // nothing.
        const float area = Vector2::Cross(uvAb, uvAc);
        if (area == 0.0f) return;
        for (const int corner : {a, b, c}) {
            // In the quad's first triangle `uvAb` is (0, 1), `uvAc` is (1, 1) and `area` is -1, so
            // u runs along (1, 0, 0) and v along (0, 1, 0).
            alongU[corner] += (ab * uvAc.y - ac * uvAb.y) / area;
            alongV[corner] += (ac * uvAb.x - ab * uvAc.x) / area;
        }
    });
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3 tangent = UnitOrZero(Vector3::ProjectOnPlane(alongU[i], normals[i]));
        // w tells whether normal × tangent points along v or against it. For the quad that product
        // is (0, -1, 0), against v, so w is -1.
        tangents.emplace_back(tangent, Vector3::Dot(Vector3::Cross(normals[i], tangent), alongV[i]) < 0 ? -1.0f : 1.0f);
    }
}

}  // namespace Korvel
