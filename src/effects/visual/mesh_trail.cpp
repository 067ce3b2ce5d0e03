/*
 * Draws copies of a mesh at places it passed through a moment ago. MeshRendererTrail hands its
 * target's mesh and material to a MeshTrail when created, then passes on the target's matrix in
 * each late frame. MeshTrail queues these matrices with their times, drops old ones, and looks up
 * a past matrix for each ghost.
 */
#include "effects/visual/mesh_trail.h"

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"

namespace Korvel::Fx {

void MeshTrail::Describe(Fields<MeshTrail>& fields) {
    fields.Add("color", &MeshTrail::color).Add("time", &MeshTrail::time).Add("shadowCount", &MeshTrail::shadowCount);
}

Matrix4x4 MeshTrail::MatrixLerp(const Matrix4x4& from, const Matrix4x4& to, float t) {
    const auto column = [&](int i) { return Vector4::LerpUnclamped(from.Column(i), to.Column(i), t); };
    return Matrix4x4::FromColumns(column(0), column(1), column(2), column(3));
}

void MeshTrail::Initialize(Ref<Mesh> mesh, Ref<Material> material) {
    _mesh = std::move(mesh);
    _material = std::move(material);
}

void MeshTrail::Update(const Matrix4x4& matrix) {
    const float now = Time::Now();
    // Adding before trimming, and never trimming the last sample, leaves DrawGhosts something to
    // index even when time is 0.
    _positions.Enqueue({matrix, now});
    while (_positions.Count() > 1 && _positions.Peek().time < now - time) _positions.Dequeue();
    DrawGhosts(now);
}

void MeshTrail::DrawGhosts(float now) const {
    int sample = _positions.Count() - 1;
    for (int ghost = 0; ghost < shadowCount; ++ghost) {
        // With time 0.4 and shadowCount 4, the ghosts lie 0.1, 0.2, 0.3 and 0.4 seconds back.
        // These times fall from ghost to ghost, so sample carries on from where the last search
        // ended.
        const float ghostTime = now - (ghost + 1) * time / shadowCount;
        while (sample > 0 && _positions[sample].time > ghostTime) --sample;

        // Four ghosts read the gradient at 0, 1/3, 2/3 and 1; the max keeps a lone ghost from
        // dividing zero by zero.
        const Color shade = color.Evaluate(static_cast<float>(ghost) / std::max(shadowCount - 1, 1));
        World::Get<Rendering>().DrawMesh(
            {.mesh = _mesh, .material = _material, .localToWorld = _positions[sample].m, .appearance = {shade}});
    }
}

void MeshRendererTrail::Describe(Fields<MeshRendererTrail>& fields) {
    fields.Add("target", &MeshRendererTrail::target)
        .Add("delayTime", &MeshRendererTrail::delayTime)
        .Add("materialOverride", &MeshRendererTrail::materialOverride)
        .Add("_renderData", &MeshRendererTrail::_renderData);
}

void MeshRendererTrail::OnCreate() {
    _renderData.Initialize(target->mesh, materialOverride ? materialOverride : target->GetMaterial());
}

void MeshRendererTrail::OnLateFrame() {
    _renderData.Update(target->GetTransform().LocalToWorld());
}

}  // namespace Korvel::Fx
