#pragma once

#include "engine/physics/collider_base.h"
#include "engine/physics2d/contact_handlers_2d.h"

namespace Korvel {

class RigidBody2D;

/// A shape in the xy plane that blocks, or as a trigger senses, other 2D colliders. It follows its transform, and a
/// negative scale mirrors it. Switching it off reports the end of its contacts.
class Collider2D : public ColliderBase {
public:
    /// Receives an outline with a radius of 0, or the centre of a circle. Points are in the object's space, before the
    /// offset; the radius is in world units.
    using ShapeVisitor = FunctionRef<void(std::span<const Vector2> points, float radius)>;

    static void Describe(Fields<Collider2D>& fields);

    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { Change(_offset, offset); }

    /// The nearest body at or above its object; absent for a static collider.
    Ref<RigidBody2D> Body() const;
    Bounds WorldBounds() const;

    virtual void ForEachShape(ShapeVisitor visit) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Without its sign.
    Vector2 WorldScale() const;

private:
    bool Hear(const ContactReport& report) override;

    Vector2 _offset;
};

class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields);

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { Change(_size, size); }

    /// Leaves its area to the `CompositeCollider2D` on its object.
    bool IsUsedByComposite() const { return _usedByComposite; }
    void SetUsedByComposite(bool used) { Change(_usedByComposite, used); }

    void ForEachShape(ShapeVisitor visit) const override;

private:
    Vector2 _size = Vector2::One();
    bool _usedByComposite = false;
};

/// Stays round: it takes the larger of the two scales.
class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    void ForEachShape(ShapeVisitor visit) const override;

private:
    float _radius = 0.5f;
};

/// Stands along its object's y axis, and is a circle when it is no taller than wide.
class CapsuleCollider2D final : public Collider2D {
public:
    static void Describe(Fields<CapsuleCollider2D>& fields);

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { Change(_size, size); }

    void ForEachShape(ShapeVisitor visit) const override;

private:
    Vector2 _size{1.0f, 2.0f};
};

/// Its outline may be concave and run either way. One that encloses no area is solid along its edges.
class PolygonCollider2D final : public Collider2D {
public:
    static void Describe(Fields<PolygonCollider2D>& fields);

    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(const std::vector<Vector2>& points) { Change(_points, points); }

    void ForEachShape(ShapeVisitor visit) const override { visit(_points, 0.0f); }

private:
    std::vector<Vector2> _points;
};

/// One collider for the boxes on its object that are used by it, merged so that nothing catches on their seams.
class CompositeCollider2D final : public Collider2D {
public:
    /// Takes in the boxes again, after they have changed.
    void Rebuild() { ChangedForm(); }

    void ForEachShape(ShapeVisitor visit) const override;
};

}  // namespace Korvel
