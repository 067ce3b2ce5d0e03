/*
 * Expresses each kind of 2D collider as outlines and circles handed to a visitor, and passes
 * contact reports on to handlers. Points go out in the object's space without the collider's
 * offset, which the receiver adds before transforming, as `WorldBounds` does. Radii are already in
 * world units, so the round shapes work in the world scale themselves.
 */
#include "engine/physics2d/collider_2d.h"

#include "engine/core/world.h"
#include "engine/physics/notify.h"
#include "engine/physics2d/box2d/simulation.h"
#include "engine/physics2d/convex_pieces.h"
#include "engine/physics2d/rigid_body_2d.h"

namespace Korvel {
namespace {

/// Polygons collide this far outside their edges.
constexpr float PolygonSkin = 0.01f;

void VisitRect(const Rect& rect, Collider2D::ShapeVisitor visit) {
    // The corners sit in a temporary array, so a visitor must copy whatever it keeps.
    visit(std::array{rect.Min(), rect.PointAt({1, 0}), rect.Max(), rect.PointAt({0, 1})}, 0.0f);
}

Rect Centered(Vector2 size) {
    return {-size / 2, size};
}

}  // namespace

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Base<ColliderBase>().Add("_offset", &Collider2D::_offset);
}

Ref<RigidBody2D> Collider2D::Body() const {
    return GetComponentInParent<RigidBody2D>();
}

Bounds Collider2D::WorldBounds() const {
    std::optional<Bounds> bounds;
    ForEachShape([&](std::span<const Vector2> points, float radius) {
        for (const Vector2 point : points) {
            const Bounds around{GetTransform().TransformPoint(Vector3(point + _offset)), {radius, radius, 0.0f}};
            // Starting from the first point keeps the world origin from being drawn into the
            // result.
            if (!bounds) bounds = around;
            bounds->Encapsulate(around);
        }
    });
    // With no shapes, as for a box left to its composite, this is an empty box at the transform's
    // position.
    return bounds.value_or(Bounds{GetTransform().Position(), {}});
}

void Collider2D::OnEnable() {
    ColliderBase::OnEnable();
    World::Get<Simulation2D>().Add(*this);
}

void Collider2D::OnDisable() {
    ColliderBase::OnDisable();
    World::Get<Simulation2D>().ReportExits(*this);
}

Vector2 Collider2D::WorldScale() const {
    const Vector2 scale = GetTransform().LossyScale().XY();
    return Vector2::Max(scale, -scale);
}

bool Collider2D::Hear(const ContactReport& report) {
    auto& other = static_cast<Collider2D&>(report.other);
    const bool began = report.phase == ContactPhase::Began;
    if (report.phase == ContactPhase::Continued) {
        // Solid contacts are not passed on while they last; only triggers have a handler for that.
        return report.isTrigger && Notify(&ITriggerStayHandler2D::OnTriggerContinued2D, other);
    }
    if (report.isTrigger) {
        return Notify(began ? &ITriggerHandler2D::OnTriggerBegan2D : &ITriggerHandler2D::OnTriggerEnded2D, other);
    }
    return Notify(began ? &ICollisionHandler2D::OnCollisionBegan2D : &ICollisionHandler2D::OnCollisionEnded2D,
                  {*this, other, report.points});
}

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Base<Collider2D>()
        .Add("_size", &BoxCollider2D::_size)
        .Add("_usedByComposite", &BoxCollider2D::_usedByComposite);
}

void BoxCollider2D::ForEachShape(ShapeVisitor visit) const {
    // The flag counts only beside a composite; without one the box still gives its own shape.
    if (!_usedByComposite || !GetComponent<CompositeCollider2D>()) VisitRect(Centered(_size), visit);
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
    fields.Base<Collider2D>().Add("_radius", &CircleCollider2D::_radius);
}

void CircleCollider2D::ForEachShape(ShapeVisitor visit) const {
    const Vector2 scale = WorldScale();
    // A radius of 0.5 under a scale of (2, -3) becomes 1.5.
    visit(std::array{Vector2()}, std::abs(_radius) * std::max(scale.x, scale.y));
}

void CapsuleCollider2D::Describe(Fields<CapsuleCollider2D>& fields) {
    fields.Base<Collider2D>().Add("_size", &CapsuleCollider2D::_size);
}

void CapsuleCollider2D::ForEachShape(ShapeVisitor visit) const {
    const Vector2 scale = WorldScale();
    const float radius = std::abs(_size.x) * scale.x / 2;
    // Dividing by `scale.y` brings the world radius back to the object's space. At size (1, 2) and
    // scale 1 the radius is 0.5 and the straight part 1, with circles at y -0.5 and 0.5.
    const float straight = std::abs(_size.y) - 2 * radius / scale.y;
    // The negated test also catches NaN, which 0 / 0 gives when the radius and `scale.y` are both
    // zero.
    if (!(straight > 0)) return visit(std::array{Vector2()}, radius);
    visit(std::array{Vector2(0, -straight / 2)}, radius);
    visit(std::array{Vector2(0, straight / 2)}, radius);
    // Gives up the skin on either side so that the box comes flush with the circles: 0.98 wide for
    // a width of 1.
    VisitRect(Centered({std::max(std::abs(_size.x) - 2 * PolygonSkin / scale.x, 0.0f), straight}), visit);
}

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& fields) {
    fields.Base<Collider2D>().Add("_points", &PolygonCollider2D::_points);
}

void CompositeCollider2D::ForEachShape(ShapeVisitor visit) const {
    std::vector<Rect> boxes;
    GetSceneObject().ForEachComponent<BoxCollider2D>([&](const BoxCollider2D& box) {
        // Works in the box's own offset, since the receiver adds only the composite's.
        if (box.IsUsedByComposite() && box.Enabled()) boxes.emplace_back(box.Offset() - box.Size() / 2, box.Size());
    });
    for (const Rect& merged : MergeRectangles(std::move(boxes))) VisitRect(merged, visit);
}

}  // namespace Korvel
