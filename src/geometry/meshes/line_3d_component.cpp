/*
 * Creates a level's bent-mesh lines and gives them their settings. Start fetches or makes the
 * level's shared kinematic body, hangs a new line under it and places that line. CreateLine and
 * UpdateVisuals also work alone, for a line under another parent or one that already exists.
 */
#include "geometry/meshes/line_3d_component.h"

#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "geometry/meshes/line_3d.h"
#include "level/player/level_player.h"

namespace Korvel {

Line3DShared& Line3DShared::GetForPlayer(Core::LevelPlayer& player) {
    // The level's extras hold the shared object, so later calls for the same player find this one
    // instead of making another body.
    if (const Ref<Line3DShared> known = player.GetExtra<Line3DShared>(c_lineData)) return *known;

    const auto shared = std::make_shared<Line3DShared>();
    shared->rigidbody = SceneObject::Create("line rb", player.GetTransform()).AddComponent<RigidBody>();
    shared->rigidbody->SetKinematic(true);
    player.SetExtra(c_lineData, shared);
    return *shared;
}

void Line3DComponentData::Describe(Fields<Line3DComponentData>& fields) {
    fields.Base<BaseComponent>()
        .Add("material", &Line3DComponentData::material)
        .Add("path", &Line3DComponentData::path)
        .Add("referenceMesh", &Line3DComponentData::referenceMesh)
        .Add("meshScale", &Line3DComponentData::meshScale)
        .Add("hasCollider", &Line3DComponentData::hasCollider)
        .Add("_rotation", &Line3DComponentData::_rotation)
        .Add("scale", &Line3DComponentData::scale);
}

void Line3DComponentData::Start(const InitArgs& args) {
    Transform& line = CreateLine(Line3DShared::GetForPlayer(*args.player).rigidbody->GetTransform()).GetTransform();
    // The path is local to the line, so moving and turning the object needs no rebuild.
    line.SetLocalPosition(position);
    line.SetLocalRotation(_rotation);
}

Line3D& Line3DComponentData::CreateLine(const Ref<Transform>& parent) const {
    Line3D& line = SceneObject::Create({}, parent).AddComponent<Line3D>();
    // No force is needed: a new line starts out dirty, so this builds it at once. It must come
    // before the collider, which takes the renderer's mesh.
    UpdateVisuals(line, false);
    if (hasCollider) line.GetSceneObject().AddComponent<MeshCollider>().SetMesh(line.GetRenderer().mesh);
    return line;
}

void Line3DComponentData::UpdateVisuals(const Ref<Line3D>& line, bool forced) const {
    if (!line) return;
    line->SetMesh(referenceMesh);
    line->GetRenderer().SetMaterial(material);
    // The path is assigned directly, without the change check that the mesh and mesh scale go
    // through. A path that is replaced or edited on its own therefore shows only when `forced` is
    // set.
    line->path = path;
    line->SetMeshScale(meshScale);
    // This scales the finished object, while meshScale shapes the copies before they are bent.
    line->GetTransform().SetLocalScale(scale);
    if (forced) line->SetDirty();
    line->ReconstructImmediate();
}

}  // namespace Korvel
