/*
 * Deforms a copy of the mesh on the CPU and keeps it until something it depends on changes.
 * `Deformed` compares a fresh `CurrentPosture` with the stored one and calls `Deform` only when
 * they differ, so setters and direct writes to the public fields need no notification. `Deform`
 * starts from the rest mesh, adds the blend shapes and then applies the bones. The result is in
 * the object's own space, which is why `Draw` and `WorldBounds` still apply the object's matrix to
 * it.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/fields/fields.h"
#include "engine/render/mesh.h"

namespace Korvel {
namespace {

void AddScaled(std::vector<Vector3>& values, const std::vector<Vector3>& offsets, float factor) {
    // A shape may lack offsets for positions or normals; a list of another length is passed over
    // whole.
    if (offsets.size() != values.size()) return;
    for (std::size_t i = 0; i < values.size(); ++i) values[i] += offsets[i] * factor;
}

void ApplyBlendShapes(MeshData& mesh, std::span<const BlendShape> shapes, std::span<const float> weights) {
    // Shapes without a weight stay at rest, and weights without a shape are ignored.
    for (std::size_t i = 0; i < std::min(shapes.size(), weights.size()); ++i) {
        AddScaled(mesh.positions, shapes[i].positionOffsets, weights[i] / SkinnedMeshRenderer::FullWeight);
        AddScaled(mesh.normals, shapes[i].normalOffsets, weights[i] / SkinnedMeshRenderer::FullWeight);
    }
}

/// The blend of what a vertex's first `count` bones make of `value`; itself when none of them exists.
Vector3 Skin(Vector3 value, Vector3 (Matrix4x4::*apply)(Vector3) const, const BoneWeight& influence, int count,
             std::span<const Matrix4x4> matrices) {
    Vector3 sum;
    float total = 0.0f;
    for (int i = 0; i < count; ++i) {
        // The cast turns a negative index into a huge one, so the single check below rejects both
        // kinds of bad index.
        const auto bone = static_cast<std::size_t>(influence.bones[i]);
        if (bone >= matrices.size()) continue;
        sum += (matrices[bone].*apply)(value)*influence.weights[i];
        total += influence.weights[i];
    }
    // Dividing by the weights really used makes up for bones that were skipped or cut off by
    // `count`. With weights 0.5, 0.3 and 0.2 and a count of 2, the sum is divided by 0.8.
    return total > 0.0f ? sum / total : value;
}

void ApplyBones(MeshData& mesh, std::span<const BoneWeight> influences, int count,
                std::span<const Matrix4x4> matrices) {
    // Writes in place, so `positions` must be at least as long as `influences`.
    for (std::size_t i = 0; i < influences.size(); ++i) {
        mesh.positions[i] = Skin(mesh.positions[i], &Matrix4x4::MultiplyPoint3x4, influences[i], count, matrices);
        if (mesh.Has(mesh.normals)) {
            mesh.normals[i] = Skin(mesh.normals[i], &Matrix4x4::MultiplyVector, influences[i], count, matrices);
        }
    }
}

}  // namespace

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Base<MeshRenderer>()
        .Add("bones", &SkinnedMeshRenderer::bones)
        .Add("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights)
        .Add("bonesPerVertex", &SkinnedMeshRenderer::bonesPerVertex)
        .Add("localBounds", &SkinnedMeshRenderer::localBounds)
        .Add("rootBone", &SkinnedMeshRenderer::rootBone)
        .ReadWith(&ReadText<SkinnedMeshRenderer>);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    // Set bounds spare the deformation altogether, which makes this the cheap path.
    if (localBounds) return localBounds->Transformed((rootBone ? *rootBone : GetTransform()).LocalToWorld());
    return Deformed().GetBounds().Transformed(GetTransform().LocalToWorld());
}

void SkinnedMeshRenderer::Draw(DrawList& list, const Camera&) {
    if (mesh) DrawSubMeshes(list, Deformed(), GetTransform().LocalToWorld());
}

float SkinnedMeshRenderer::BlendShapeWeight(int shape) const {
    return shape >= 0 && shape < std::ssize(blendShapeWeights) ? blendShapeWeights[shape] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    if (shape < 0) throw std::out_of_range("A blend shape's index can't be negative.");
    // Resizing fills the gap with zeros: setting shape 3 on an empty list leaves shapes 0 to 2 at
    // 0.
    if (shape >= std::ssize(blendShapeWeights)) blendShapeWeights.resize(shape + 1);
    blendShapeWeights[shape] = weight;
}

Mesh& SkinnedMeshRenderer::Deformed() const {
    // The same mesh object is reused for later postures, so a reference kept by a caller sees its
    // contents change.
    if (!_deformed) _deformed = std::make_shared<Mesh>();
    if (Posture posture = CurrentPosture(); posture != _posture) {
        // Has to be stored before `Deform`, which reads the skin matrices from `_posture`.
        _posture = std::move(posture);
        Deform(_deformed->Edit());
    }
    return *_deformed;
}

SkinnedMeshRenderer::Posture SkinnedMeshRenderer::CurrentPosture() const {
    if (!mesh) return {};
    // The version is part of the posture so that edits to the same mesh count as a change.
    Posture posture{mesh, mesh->Version(), bonesPerVertex, blendShapeWeights};
    const std::vector<Matrix4x4>& bindPoses = mesh->Data().bindPoses;
    for (std::size_t i = 0; i < std::min(bones.size(), bindPoses.size()); ++i) {
        // Read from right to left: from the mesh's rest space into the bone's, out to the world,
        // and back into the object's space. A missing bone still takes a slot, since the vertices
        // refer to matrices by index; identity leaves its share at rest.
        posture.skinMatrices.push_back(
            bones[i] ? GetTransform().WorldToLocal() * bones[i]->LocalToWorld() * bindPoses[i] : Matrix4x4::Identity());
    }
    return posture;
}

void SkinnedMeshRenderer::Deform(MeshData& result) const {
    result.Clear();
    if (!mesh) return;
    const MeshData& rest = mesh->Data();
    result.positions = rest.positions;
    result.normals = rest.normals;
    result.colors = rest.colors;
    result.uvs = rest.uvs;
    result.subMeshes = rest.subMeshes;
    // Must come before the bones, because the offsets are given for the rest pose and have to bend
    // along with it.
    ApplyBlendShapes(result, rest.blendShapes, blendShapeWeights);
    if (rest.Has(rest.boneWeights)) {
        // The clamp limits `Skin` to between one and four influences, whatever `bonesPerVertex`
        // holds.
        ApplyBones(result, rest.boneWeights, std::clamp(bonesPerVertex, 1, 4), _posture.skinMatrices);
    }
}

}  // namespace Korvel
