/*
 * Turns a kind of shape and its list of points into an engine collider or into bounds, in 2D and
 * 3D. `EnsureData` has to come first: it sizes the list so that `Offset`, `Size` and `Radius`,
 * which read points 0 and 1 through `at`, find their entries instead of throwing. A polygon uses
 * the whole list as corners, and `None` makes no collider.
 */
#include "components/colliders/collider_shapes.h"

#include <algorithm>

#include "engine/physics2d/collider_2d.h"
#include "engine/physics3d/collider.h"
#include "engine/scene/scene_object.h"

namespace Korvel::Core::Components {
namespace {

template <class Point>
bool AllZero(const std::vector<Point>& points) {
    // An empty list passes too, since `all_of` is true when there is nothing to test.
    return std::ranges::all_of(points, [](Point point) { return Point::Approximately(point, Point()); });
}

}  // namespace

void Collider2DShape::Describe(Fields<Collider2DShape>& fields) {
    fields.Add("shape", &Collider2DShape::shape).Add("points", &Collider2DShape::points);
}

void Collider2DShape::EnsureData() {
    // Stays 0 for `None`, so that kind loses the points it had.
    std::size_t count = 0;
    switch (shape) {
        case Shape::Rectangle:
        case Shape::Circle:
        case Shape::Capsule: count = 2; break;
        // A polygon needs three corners: 2 points grow to 3, while 5 stay 5.
        case Shape::Polygon: count = std::max<std::size_t>(3, points.size()); break;
        default: break;
    }
    // Leading points survive and new ones are value-initialised; a rectangle that held 4 points
    // keeps the first two.
    points.resize(count);
}

Ref<Collider2D> Collider2DShape::AddCollider(SceneObject& object) const {
    switch (shape) {
        case Shape::Rectangle:
            return object.AddComponent<BoxCollider2D>([this](BoxCollider2D& box) {
                box.SetOffset(Offset());
                box.SetSize(Size());
            });
        case Shape::Circle:
            return object.AddComponent<CircleCollider2D>([this](CircleCollider2D& circle) {
                circle.SetOffset(Offset());
                circle.SetRadius(Radius());
            });
        case Shape::Capsule:
            return object.AddComponent<CapsuleCollider2D>([this](CapsuleCollider2D& capsule) {
                capsule.SetOffset(Offset());
                capsule.SetSize(Size());
            });
        case Shape::None: return {};
        default:
            return object.AddComponent<PolygonCollider2D>(
                [this](PolygonCollider2D& polygon) { polygon.SetPoints(points); });
    }
}

Bounds Collider2DShape::CalculateBounds() const {
    switch (shape) {
        case Shape::Polygon: {
            if (points.empty()) return {};
            // Starts with no extent at the first corner, so the origin is not drawn in by
            // accident. Corners (1, 1), (3, 1) and (1, 4) give a box from (1, 1) to (3, 4).
            Bounds bounds{Vector3(points.front()), {}};
            for (Vector2 point : points) bounds.Encapsulate(Vector3(point));
            return bounds;
        }
        case Shape::Rectangle:
        case Shape::Capsule: return Bounds::FromCenterSize(Vector3(Offset()), Vector3(Size()));
        // The size is the diameter on both axes: a radius of 3 gives a 6 by 6 square.
        case Shape::Circle: return Bounds::FromCenterSize(Vector3(Offset()), Vector3(Vector2::One() * 2 * Radius()));
        default: return {};
    }
}

bool Collider2DShape::IsEmpty() const {
    return AllZero(points);
}

void Collider3DShape::Describe(Fields<Collider3DShape>& fields) {
    fields.Add("shape", &Collider3DShape::shape).Add("points", &Collider3DShape::points);
}

void Collider3DShape::EnsureData() {
    // There is no polygon in 3D, so two entries or none cover every kind; a sphere reads just x of
    // the second.
    points.resize(shape == Shape::Box || shape == Shape::Sphere ? 2 : 0);
}

Ref<Collider> Collider3DShape::AddCollider(SceneObject& object) const {
    switch (shape) {
        case Shape::Sphere:
            return object.AddComponent<SphereCollider>([this](SphereCollider& sphere) {
                sphere.SetCenter(Offset());
                sphere.SetRadius(Radius());
            });
        case Shape::None: return {};
        default:
            return object.AddComponent<BoxCollider>([this](BoxCollider& box) {
                box.SetCenter(Offset());
                box.SetSize(Size());
            });
    }
}

Bounds Collider3DShape::CalculateBounds() const {
    switch (shape) {
        case Shape::Box: return Bounds::FromCenterSize(Offset(), Size());
        case Shape::Sphere: return Bounds::FromCenterSize(Offset(), Vector3::One() * 2 * Radius());
        default: return {};
    }
}

bool Collider3DShape::IsEmpty() const {
    // Tests the points and not the kind: a box with zero centre and zero size is empty, one with
    // only its centre moved is not.
    return AllZero(points);
}

}  // namespace Korvel::Core::Components
