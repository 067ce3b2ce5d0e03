/*
 * Turns ordered mesh items into instanced draw calls. Neighbours with equal keys form a run:
 * shadows group by shape alone, while colour also needs the same material, texture, shadowing and
 * fog, so the run's first item can set the state for the rest. Each run refills one instance
 * buffer and draws through one vertex array, laid out in the constructor. The order of items is
 * kept, so the caller's sorting decides how blended surfaces overlap and how long the runs get.
 */
#include "host/gl/mesh_painter.h"

#include <cstddef>

#include "host/gl/runs.h"

namespace Korvel::Host::Gl {
namespace {

constexpr GLuint VertexBinding = 0;
constexpr GLuint InstanceBinding = 1;

}  // namespace

MeshPainter::MeshPainter(Device& device) : _device(device) {
    glBindVertexArray(_layout);
    DescribeFloats(0, VertexBinding, 3, offsetof(MeshVertex, position));
    DescribeFloats(1, VertexBinding, 3, offsetof(MeshVertex, normal));
    DescribeFloats(2, VertexBinding, 2, offsetof(MeshVertex, uv));
    DescribeColor32(3, VertexBinding, offsetof(MeshVertex, color));
    // An Instance must stay a whole number of Vector4s, without gaps: three rows, two colours and
    // one pair of UV vectors fill locations 4 to 9, as the Surface shader declares them.
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vector4); ++i) {
        DescribeFloats(4 + i, InstanceBinding, 4, i * sizeof(Vector4));
    }
    glVertexBindingDivisor(InstanceBinding, 1);
}

void MeshPainter::PaintShadows(std::span<const MeshItem> items) {
    _device.shaders.Use(Shader::ShadowCaster);
    // OpenGL writes no depth while the depth test is off.
    glEnable(GL_DEPTH_TEST);
    ForEachRun(items, &MeshItem::ShapeKey, [&](std::span<const MeshItem> run) { DrawInstances(run); });
}

void MeshPainter::Paint(std::span<const MeshItem> items, const RenderView& view) {
    ForEachRun(items, &MeshItem::SurfaceKey, [&](std::span<const MeshItem> run) {
        UseSurface(run.front(), view);
        DrawInstances(run);
    });
}

MeshPainter::Instance MeshPainter::InstanceOf(const MeshItem& item) {
    const MeshDraw& draw = *item.draw;
    const Matrix4x4& m = draw.localToWorld;
    // The matrix's fourth row isn't sent, as the shaders take it to be 0, 0, 0, 1. A draw's own
    // colour replaces the material's, and the tint multiplies whichever was chosen.
    return {
        .localToWorld = {{{m.m00, m.m01, m.m02, m.m03}, {m.m10, m.m11, m.m12, m.m13}, {m.m20, m.m21, m.m22, m.m23}}},
        .color = draw.appearance.color.value_or(item.material->color) * draw.tint,
        .flash = draw.flash,
        .uvScale = draw.appearance.textureScale.value_or(item.material->textureScale),
        .uvOffset = draw.appearance.textureOffset.value_or(item.material->textureOffset)};
}

void MeshPainter::UseSurface(const MeshItem& item, const RenderView& view) {
    const Material& material = *item.material;
    // Gloss and lamps require a lit material, since their shader code reads the normal, which is
    // filled in only for LIT.
    const ShaderFeatures features{.textured = item.texture != nullptr,
                                  .fog = item.foggy,
                                  .lit = material.lit,
                                  .glossy = material.lit && (material.specular > 0.0f || material.rim > 0.0f),
                                  .lamps = material.lit && !view.lamps.empty(),
                                  .shadowed = item.shadowed,
                                  .blended = material.blend != BlendMode::Opaque};
    if (item.texture) _device.textures.Bind(*item.texture);
    _device.shaders.Use(Shader::Surface, features);
    // Uniforms go to the program in use, so these lines must follow `Use`.
    glUniform3fv(Uniform::Emission, 1, &material.emission.r);
    if (features.blended) glUniform1f(Uniform::Additive, material.blend == BlendMode::Additive ? 1.0f : 0.0f);
    if (features.glossy) {
        // Smoothness from 0 to 1 gives a tightness from 2 to 128; 0.5 gives 2^4 = 16.
        glUniform3f(Uniform::Gloss, material.specular, std::exp2(1.0f + 6.0f * material.smoothness), material.rim);
    }
    SetEnabled(GL_BLEND, features.blended);
    SetEnabled(GL_DEPTH_TEST, material.depthTest);
    // Blended surfaces don't hide what is drawn after them. The mask outlasts this call and also
    // governs the clearing of depth.
    glDepthMask(!features.blended);
}

void MeshPainter::DrawInstances(std::span<const MeshItem> run) {
    const MeshItem& item = run.front();
    const MeshStore::Copy& mesh = _device.meshes.Get(*item.mesh);
    const auto subMesh = static_cast<std::size_t>(item.draw->subMesh);
    // A broken mesh has no sub-meshes and stops here. A negative index turns huge in the cast and
    // stops here too.
    if (subMesh >= mesh.subMeshes.size() || mesh.subMeshes[subMesh].count == 0) return;

    _instances.clear();
    for (const MeshItem& each : run) _instances.push_back(InstanceOf(each));
    Upload(_instanceBuffer, _instances, GL_STREAM_DRAW);

    SetEnabled(GL_CULL_FACE, !item.material->doubleSided);
    // Clockwise triangles face front, and a mirroring transform reverses their winding.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(_layout);
    glBindVertexBuffer(VertexBinding, mesh.vertices, 0, sizeof(MeshVertex));
    glBindVertexBuffer(InstanceBinding, _instanceBuffer, 0, sizeof(Instance));
    // The index buffer's binding is kept in the vertex array, so `_layout` must be bound by now.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    _device.Draw(mesh.subMeshes[subMesh], run.size());
}

}  // namespace Korvel::Host::Gl
