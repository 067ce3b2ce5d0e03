/*
 * Turns a collider's shapes into Box2D fixtures on the actor that carries it. Place works out
 * where the collider lies relative to the actor and rebuilds the fixtures only if that, the actor
 * or the form has changed. Box2D bodies have no scale, so scale is worked into the corners. Each
 * fixture points back to its PlacedCollider2D, through which contacts and queries find the
 * collider. Adding or removing a fixture tells the actor that its mass is out of date.
 */
#include "engine/physics2d/box2d/placed_collider.h"

#include "engine/physics/finite.h"
#include "engine/physics2d/convex_pieces.h"

namespace Korvel {
namespace {

/// Within what rounding does to the offset between two objects far from the origin.
bool IsSameInPlane(const Matrix4x4& a, const Matrix4x4& b) {
    // The x and y axes and the translation; the z axis doesn't show in the plane.
    return std::ranges::all_of(std::array{0, 1, 3}, [&](int column) {
        return Vector2::Approximately(a.Column(column).XY(), b.Column(column).XY(), 1e-3f);
    });
}

/// Filled in directly, since Box2D's own way welds the corners of a thin strip together.
b2PolygonShape ToPolygon(const ConvexPiece& piece) {
    b2PolygonShape polygon;
    // A piece may have at most b2_maxPolygonVertices corners, the size of Box2D's arrays.
    polygon.m_count = static_cast<int>(piece.size());
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vector2 edge = piece[(i + 1) % piece.size()] - piece[i];
        polygon.m_vertices[i] = ToBox2D(piece[i]);
        polygon.m_normals[i] = ToBox2D(-Vector2::Perpendicular(edge).Normalized());
        // The mean of the corners, not the centre of area. Mass doesn't depend on it, since
        // ComputeMass goes by the vertices.
        polygon.m_centroid += ToBox2D(piece[i] / static_cast<float>(piece.size()));
    }
    return polygon;
}

}  // namespace

void PlacedCollider2D::Place(std::shared_ptr<Actor2D> actor, b2Body& ground) {
    const Transform& transform = collider->GetTransform();
    if (!actor) {
        // A collider that is already on an actor of its own keeps it, and with it perhaps its
        // fixtures.
        actor = _actor && _isLone ? _actor : std::make_shared<Actor2D>(ground, nullptr);
        actor->Place(transform.GetPose());
    }
    const Pose frame = (actor->Body() ? actor->Body()->GetTransform() : transform).GetPose();
    // Undoes the actor's position and its turn in the plane, but no scale. With an unturned body
    // at (3, 0) and the collider's object at (5, 1), the translation is (2, 1).
    const Matrix4x4 toActor =
        Matrix4x4::Rotate(Quaternion::AngleAxis(-PlanarAngle(frame.rotation), Vector3::Forward())) *
        Matrix4x4::Translate(-frame.position) * transform.LocalToWorld();
    moved = true;
    if (!watch.TakeChangeOfForm() && actor == _actor && IsSameInPlane(toActor, _toActor)) {
        // Makes Box2D ask the contact filter again, whose answer may have changed though the form
        // hasn't.
        for (b2Fixture* fixture : fixtures) fixture->Refilter();
        return;
    }
    // Has to come before _actor is replaced, because the fixtures belong to the old one.
    RemoveFixtures();
    _isLone = !actor->Body();
    _actor = std::move(actor);
    _toActor = toActor;
    // The collider of an unsimulated body keeps its actor but has no fixtures, so queries of the
    // world don't find it.
    if (_isLone || _actor->Body()->IsSimulated()) AddFixtures();
}

void PlacedCollider2D::AddFixtures() {
    collider->ForEachShape([this](std::span<const Vector2> points, float radius) {
        std::vector<Vector2> outline;
        for (const Vector2 point : points)
            outline.push_back(_toActor.MultiplyPoint3x4(Vector3(point + collider->Offset())).XY());
        if (!std::isfinite(radius) || !std::ranges::all_of(outline, [](Vector2 point) { return IsFinite(point); }))
            return;
        // A shape with a radius is a circle about its first point, and the radius is taken as
        // given, without _toActor's scale.
        if (radius > 0) {
            b2CircleShape circle;
            circle.m_p = ToBox2D(outline.front());
            circle.m_radius = radius;
            AddFixture(circle);
        } else {
            for (const ConvexPiece& piece : SplitIntoConvexPieces(outline)) AddFixture(ToPolygon(piece));
        }
    });
}

void PlacedCollider2D::AddFixture(const b2Shape& shape) {
    b2FixtureDef definition;
    // Box2D clones the shape, so a local one will do. Density stays at 0, because Actor2D sets the
    // mass itself.
    definition.shape = &shape;
    definition.isSensor = collider->IsTrigger();
    definition.friction = collider->Friction();
    definition.restitution = collider->Bounciness();
    // The fixture holds this address, so the object must stay where it is while it has fixtures.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixtures.push_back(_actor->Rigid().CreateFixture(&definition));
    _actor->ShapesChanged();
}

void PlacedCollider2D::RemoveFixtures() {
    for (b2Fixture* fixture : std::exchange(fixtures, {})) {
        _actor->Rigid().DestroyFixture(fixture);
        _actor->ShapesChanged();
    }
}

b2AABB PlacedCollider2D::Area() const {
    // Box2D's boxes may be larger than the shapes, so what lies in the area need not touch.
    b2AABB area = fixtures.front()->GetAABB(0);
    for (const b2Fixture* fixture : fixtures) area.Combine(fixture->GetAABB(0));
    return area;
}

bool PlacedCollider2D::Overlaps(const b2Shape& shape, const b2Transform& at) const {
    return std::ranges::any_of(fixtures, [&](const b2Fixture* fixture) {
        return b2TestOverlap(fixture->GetShape(), 0, &shape, 0, _actor->Rigid().GetTransform(), at);
    });
}

bool PlacedCollider2D::Overlaps(const PlacedCollider2D& other) const {
    return std::ranges::any_of(fixtures, [&](const b2Fixture* fixture) {
        return other.Overlaps(*fixture->GetShape(), _actor->Rigid().GetTransform());
    });
}

}  // namespace Korvel
