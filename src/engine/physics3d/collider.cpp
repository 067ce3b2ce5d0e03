/*
 * Turns a collider's fields and its transform into a Geometry, and passes contacts on to handlers.
 * The scale goes into the form through GeometryAt, while GeometryPose carries only position and
 * rotation, so the two belong together. Edits and placement changes end in OnChanged, which notes
 * them with the simulation while the collider has a serial. Contact reports come back through
 * Hear.
 */
#include "engine/physics3d/collider.h"

#include "engine/core/fields/fields.h"
#include "engine/core/world.h"
#include "engine/physics/notify.h"
#include "engine/physics3d/bullet/simulation.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/render/mesh.h"

namespace Korvel {
namespace {

Vector3 Abs(Vector3 v) {
    return Vector3::Max(v, -v);
}

}  // namespace

// Two points with normal (0, 1, 0) and impulse 3 give (0, 6, 0). With no points, as when a contact
// has ended, the sum is zero.
Vector3 Collision::Impulse() const {
    Vector3 sum;
    for (const ContactPoint& each : points) sum += each.normal * each.impulse;
    return sum;
}

void Collider::Describe(Fields<Collider>& fields) {
    fields.Base<ColliderBase>().Add("_center", &Collider::_center);
}

Ref<RigidBody> Collider::Body() const {
    return GetSceneObject().GetComponentInParent<RigidBody>();
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    const std::optional<Geometry> geometry = PresentGeometry();
    return geometry ? ClosestPointOf(*geometry, GeometryPose(), point) : GeometryPose().position;
}

void Collider::AppendTriangles(std::vector<Vector3>& corners) const {
    const std::optional<Geometry> geometry = PresentGeometry();
    if (!geometry) return;
    const Pose pose = GeometryPose();
    for (const Vector3 corner : TrianglesOf(*geometry)) corners.push_back(pose.TransformPoint(corner));
}

Pose Collider::GeometryPose() const {
    return {GetTransform().TransformPoint(_center), GetTransform().Rotation()};
}

void Collider::OnEnable() {
    ColliderBase::OnEnable();
    GetSceneObject().ListenToPlacement(true);
    World::Get<Simulation3D>().Add(*this);
}

void Collider::OnDisable() {
    // OnChanged does nothing once the serial is 0, so it runs ahead of the base's own shutdown.
    OnChanged();
    GetSceneObject().ListenToPlacement(false);
    ColliderBase::OnDisable();
}

void Collider::OnChanged() {
    if (Simulation3D* simulation = World::Find<Simulation3D>(); simulation && Serial() != 0) {
        simulation->NoteChange(*this);
    }
}

bool Collider::Hear(const ContactReport& report) {
    auto& other = static_cast<Collider&>(report.other);
    const Collision collision{*this, other, report.points};
    const bool began = report.phase == ContactPhase::Began;
    if (report.phase == ContactPhase::Continued) {
        return report.isTrigger ? Notify(&ITriggerStayHandler::OnTriggerContinued, other)
                                : Notify(&ICollisionStayHandler::OnCollisionContinued, collision);
    }
    // Continued has returned above, so from here a phase that isn't Began is taken as the end.
    if (report.isTrigger) {
        return Notify(began ? &ITriggerHandler::OnTriggerBegan : &ITriggerHandler::OnTriggerEnded, other);
    }
    return Notify(began ? &ICollisionHandler::OnCollisionBegan : &ICollisionHandler::OnCollisionEnded, collision);
}

std::optional<Geometry> Collider::PresentGeometry() const {
    return GeometryAt(GetTransform().LossyScale());
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Base<Collider>().Add("_size", &BoxCollider::_size);
}

// A size of (2, 1, 1) at scale (-1, 2, 1) gives half sizes (1, 1, 0.5); the sign of a mirrored
// scale is dropped.
std::optional<Geometry> BoxCollider::GeometryAt(Vector3 scale) const {
    return BoxGeometry{Abs(Vector3::Scale(_size, scale)) / 2};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Base<Collider>().Add("_radius", &SphereCollider::_radius);
}

std::optional<Geometry> SphereCollider::GeometryAt(Vector3 scale) const {
    scale = Abs(scale);
    return CapsuleGeometry{std::abs(_radius) * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Base<Collider>()
        .Add("_radius", &CapsuleCollider::_radius)
        .Add("_height", &CapsuleCollider::_height)
        .Add("_axis", &CapsuleCollider::_axis);
}

std::optional<Geometry> CapsuleCollider::GeometryAt(Vector3 scale) const {
    scale = Abs(scale);
    const int axis = std::clamp(static_cast<int>(_axis), 0, 2);
    // The larger scale across the axis sets the radius, and the caps come out of the height:
    // radius 0.5 and height 2 along Y at scale (1, 2, 3) give radius 1.5 and a straight length of
    // 4 - 3 = 1. A height below the diameter leaves a sphere.
    const float radius = std::abs(_radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    return CapsuleGeometry{radius, std::max(_height * scale[axis] - 2 * radius, 0.0f), axis};
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Base<Collider>().Add("_mesh", &MeshCollider::_mesh).Add("_convex", &MeshCollider::_convex);
}

// Calls ChangedForm even for the mesh it already has, whose data may have been edited in place.
void MeshCollider::SetMesh(const Ref<Mesh>& mesh) {
    _mesh = mesh;
    ChangedForm();
}

std::optional<Geometry> MeshCollider::GeometryAt(Vector3 scale) const {
    if (!_mesh || _mesh->Data().TriangleCount() == 0 || !_mesh->Data().HasValidIndices()) return std::nullopt;
    const MeshData& data = _mesh->Data();
    const Ref<RigidBody> body = Body();
    MeshGeometry geometry{.convex = _convex || IsTrigger() || (body && !body->IsKinematic())};
    for (const std::vector<int>& indices : data.subMeshes) {
        for (const int index : indices) geometry.corners.push_back(Vector3::Scale(data.positions[index], scale));
    }
    const bool isMirrored = scale.x * scale.y * scale.z < 0;
    // One or three negative factors turn the triangles inside out. Reversing the whole list flips
    // the winding of each and keeps its corners together: a b c d e f becomes f e d c b a.
    if (isMirrored) std::ranges::reverse(geometry.corners);
    return geometry;
}

}  // namespace Korvel
