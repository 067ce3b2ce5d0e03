/*
 * Turns a path and a source mesh into one bent mesh and hands it to the renderer and any mesh
 * collider. Setters mark the line dirty and enable it, a frame or a direct call runs
 * ReconstructImmediate, and Reconstruct leaves the bending to the world's shared MeshBender.
 */
#include "geometry/meshes/line_3d.h"

#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "geometry/meshes/mesh_bender.h"

namespace Korvel {
namespace {

Vector3 Limited(Vector3 scale) {
    // Works per component: (0, 2, 0.005) becomes (0.01, 2, 0.01).
    return Vector3::Max(Vector3::One() * 0.01f, scale);
}

}  // namespace

void Line3D::Describe(Fields<Line3D>& fields) {
    fields.Add("path", &Line3D::path)
        .Add("_mesh", &Line3D::_mesh)
        .Add("_meshScale", &Line3D::_meshScale)
        .Add("_mode", &Line3D::_mode)
        .Add("_direction", &Line3D::_direction)
        .Add("reconstructOnAwake", &Line3D::reconstructOnAwake)
        .AfterRead(&Line3D::LimitScale);
}

Vector3 Line3D::LocalToWorld(const Axis& axis, Vector3 local) {
    // The axis takes its coordinates as right, normal, along, so x and z trade places: mesh point
    // (5, 1, 2) goes in as (2, 1, 5).
    return axis.LocalToWorld({local.z, local.y, local.x});
}

void Line3D::EnsureInitialization() {
    if (!_mr) _mr = GetComponent<MeshRenderer>();
    if (!_mr) _mr = GetSceneObject().AddComponent<MeshRenderer>();
}

MeshRenderer& Line3D::GetRenderer() {
    EnsureInitialization();
    return *_mr;
}

void Line3D::SetMeshScale(Vector3 scale) {
    // Clamping comes before the comparison, so asking for 0 when the scale is already 0.01 causes
    // no rebuild.
    Change(_meshScale, Limited(scale));
}

void Line3D::ReconstructImmediate() {
    SetEnabled(false);
    // The flag is cleared before building, so a build that stops early is not retried each frame;
    // it waits for the next change.
    if (std::exchange(_isDirty, false)) Reconstruct();
}

void Line3D::Reconstruct() {
    // A path needs two points to have a direction. Below that the renderer is hidden, whereas a
    // missing mesh leaves it as it was.
    if (!path || path->PointCount() < 2) return GetRenderer().SetEnabled(false);
    if (!_mesh) return;
    GetRenderer().SetEnabled(true);

    auto& bender = World::Get<MeshBender>();
    if (!bender.Load(*_mesh, _direction)) return;
    if (!_builtMesh) _builtMesh = std::make_shared<Mesh>();
    bender.Bend(*path, _meshScale, _mode).BuildMesh(*_builtMesh);

    GetRenderer().mesh = _builtMesh;
    if (const Ref<MeshCollider> collider = GetComponent<MeshCollider>()) collider->SetMesh(_builtMesh);
}

void Line3D::AlignEndPoints() {
    if (!path || path->Points().empty()) return;
    for (BezierPath3D::Point* end : {&path->Points().front(), &path->Points().back()}) {
        // Control points at the height of their end point make the tangent there horizontal. This
        // edits the path itself and does not mark the line dirty.
        end->leftControl.y = end->rightControl.y = end->position.y;
    }
}

void Line3D::OnCreate() {
    EnsureInitialization();
    SetEnabled(false);
    if (reconstructOnAwake) Reconstruct();
}

void Line3D::LimitScale() {
    // Reading fields bypasses the setter, so the minimum is applied again here.
    _meshScale = Limited(_meshScale);
}

}  // namespace Korvel
