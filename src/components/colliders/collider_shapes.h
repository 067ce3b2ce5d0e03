#pragma once

#include <vector>

#include "engine/core/fields/fields.h"
#include "engine/core/math/bounds.h"

namespace Korvel {
class Collider;
class Collider2D;
class SceneObject;
}  // namespace Korvel

namespace Korvel::Core::Components {

/// A 2D collider's form, in points: what each point means depends on the shape.
struct Collider2DShape {
    /// `Polygon` uses every point as a corner; the others use an offset and a size (`Circle`: a radius in x).
    enum class Shape { Polygon = 0, Rectangle = 1, Circle = 2, None = 3, Capsule = 4 };

    static void Describe(Fields<Collider2DShape>& fields);

    Vector2 Offset() const { return points.at(0); }
    void SetOffset(Vector2 offset) { points.at(0) = offset; }
    Vector2 Size() const { return points.at(1); }
    void SetSize(Vector2 size) { points.at(1) = size; }
    float Radius() const { return points.at(1).x; }
    void SetRadius(float radius) { points.at(1).x = radius; }

    /// Gives the shape as many points as it needs, keeping those it has.
    void EnsureData();
    /// Null for `None`. Call `EnsureData` first.
    Ref<Collider2D> AddCollider(SceneObject& object) const;
    /// In the shape's plane, with no depth.
    Bounds CalculateBounds() const;
    /// Without points, or with all of them at zero.
    bool IsEmpty() const;

    Shape shape = Shape::Polygon;
    std::vector<Vector2> points;
};

/// A 3D collider's form: points[0] is the centre, points[1] the size, or the radius in x.
struct Collider3DShape {
    enum class Shape { Box = 0, Sphere = 1, None = 2 };

    static void Describe(Fields<Collider3DShape>& fields);

    Vector3 Offset() const { return points.at(0); }
    void SetOffset(Vector3 offset) { points.at(0) = offset; }
    Vector3 Size() const { return points.at(1); }
    void SetSize(Vector3 size) { points.at(1) = size; }
    float Radius() const { return points.at(1).x; }
    void SetRadius(float radius) { points.at(1).x = radius; }

    void EnsureData();
    Ref<Collider> AddCollider(SceneObject& object) const;
    Bounds CalculateBounds() const;
    bool IsEmpty() const;

    Shape shape = Shape::Box;
    std::vector<Vector3> points;
};

}  // namespace Korvel::Core::Components
