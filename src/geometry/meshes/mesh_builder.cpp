/*
 * Collects vertices, their attributes and triangles per sub-mesh, then writes them to a mesh or
 * takes them from one. Triangles go to the current sub-mesh, so the caller selects it before
 * adding them. Attribute lists may fall out of step with the vertices while building; their
 * lengths are compared only when copying from or to a mesh.
 */
#include "geometry/meshes/mesh_builder.h"

#include <stdexcept>

#include "engine/render/mesh.h"

namespace Korvel {
namespace {

template <class T>
void CopyIfComplete(const std::vector<T>& attribute, std::size_t vertexCount, std::vector<T>& target) {
    // On a mismatch the target stays as it was, so callers clear it beforehand.
    if (attribute.size() == vertexCount) target = attribute;
}

}  // namespace

void MeshBuilder::Clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    boneWeights.clear();
    bindposes.clear();
    // The index lists must be emptied before the count drops to 1, or a sub-mesh opened later
    // would start with old triangles.
    for (std::vector<int>& indices : subTriangles) indices.clear();
    subTriangles.SetCountFast(1);
    _subMeshIndex = 0;
}

int MeshBuilder::MoveToSpecificSubMesh(int index) {
    if (index < 0) throw std::out_of_range("A sub-mesh index can't be negative.");
    if (index >= subTriangles.Count()) subTriangles.SetCountFast(index + 1);
    return _subMeshIndex = index;
}

void MeshBuilder::AddTriangle(int i1, int i2, int i3) {
    Triangles().insert(Triangles().end(), {i1, i2, i3});
}

// The corners are new vertices, shared with no other triangle, and get a position only. Any other
// attribute in use needs three more entries from the caller, or BuildMesh drops it.
void MeshBuilder::AddTriangle(Vector3 v1, Vector3 v2, Vector3 v3) {
    const int first = VertexCount();
    vertices.insert(vertices.end(), {v1, v2, v3});
    AddTriangle(first, first + 1, first + 2);
}

// The source decides which attributes grow. Mixing in a source without normals leaves the normals
// shorter than the vertices, so BuildMesh omits them all.
void MeshBuilder::AddFrom(const MeshBuilder& source, int index) {
    vertices.push_back(source.vertices.at(index));
    AddTo(source.normals, normals, index);
    AddTo(source.colors, colors, index);
    AddTo(source.uvs, uvs, index);
    AddTo(source.boneWeights, boneWeights, index);
}

// Here the target decides: an attribute it has but the source lacks throws, after the position has
// already been overwritten.
void MeshBuilder::SetFrom(const MeshBuilder& source, int sourceIndex, int targetIndex) {
    SetFrom(vertices, source.vertices, sourceIndex, targetIndex);
    SetFrom(normals, source.normals, sourceIndex, targetIndex);
    SetFrom(colors, source.colors, sourceIndex, targetIndex);
    SetFrom(uvs, source.uvs, sourceIndex, targetIndex);
    SetFrom(boneWeights, source.boneWeights, sourceIndex, targetIndex);
}

void MeshBuilder::FillValues(const Mesh& mesh) {
    Clear();
    const MeshData& data = mesh.Data();
    vertices = data.positions;
    CopyIfComplete(data.normals, vertices.size(), normals);
    CopyIfComplete(data.colors, vertices.size(), colors);
    CopyIfComplete(data.uvs, vertices.size(), uvs);
    CopyIfComplete(data.boneWeights, vertices.size(), boneWeights);
    bindposes = data.bindPoses;
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        MoveToSpecificSubMesh(i);
        Triangles() = data.subMeshes[i];
    }
}

void MeshBuilder::FillValues(const MeshBuilder& source) {
    *this = source;
    // The assignment also copied the source's current sub-mesh.
    _subMeshIndex = 0;
}

void MeshBuilder::BuildMesh(Mesh& mesh) const {
    MeshData& data = mesh.Edit();
    data.Clear();
    if (vertices.empty()) return;

    data.positions = vertices;
    CopyIfComplete(normals, vertices.size(), data.normals);
    CopyIfComplete(colors, vertices.size(), data.colors);
    CopyIfComplete(uvs, vertices.size(), data.uvs);
    CopyIfComplete(boneWeights, vertices.size(), data.boneWeights);
    data.bindPoses = bindposes;
    data.subMeshes.assign(subTriangles.Span().begin(), subTriangles.Span().end());
}

Bounds MeshBuilder::CalculateBounds() const {
    // Starting inside out, at plus and minus infinity, lets the first vertex set both corners.
    Vector3 min = Vector3::One() * Math::Infinity;
    Vector3 max = -min;
    for (const Vector3 vertex : vertices) {
        min = Vector3::Min(min, vertex);
        max = Vector3::Max(max, vertex);
    }
    return Bounds::FromMinMax(min, max);
}

}  // namespace Korvel
