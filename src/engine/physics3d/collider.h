#pragma once

#include "engine/physics/collider_base.h"
#include "engine/physics3d/contact_handlers.h"
#include "engine/physics3d/geometry.h"

namespace Korvel {

class Mesh;
class RigidBody;

/// A 3D shape that blocks, or as a trigger senses, other colliders. It follows its transform, scale included.
class Collider : public ColliderBase {
public:
    static void Describe(Fields<Collider>& fields);

    /// In the object's own space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { Change(_center, center); }

    /// The nearest body at or above its object; absent for a static collider.
    Ref<RigidBody> Body() const;

    /// `point` itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// Adds its surface in world space, three corners for each triangle, clockwise seen from outside.
    void AppendTriangles(std::vector<Vector3>& corners) const;

    /// Its form at a world scale; nothing for a mesh collider without triangles.
    virtual std::optional<Geometry> GeometryAt(Vector3 scale) const = 0;
    /// Where that form stands in the world.
    virtual Pose GeometryPose() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged() override { OnChanged(); }
    void OnChanged() override;

private:
    bool Hear(const ContactReport& report) override;
    std::optional<Geometry> PresentGeometry() const;

    Vector3 _center;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { Change(_size, size); }

    std::optional<Geometry> GeometryAt(Vector3 scale) const override;

private:
    Vector3 _size = Vector3::One();
};

/// Stays round: it takes the largest of the three scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    std::optional<Geometry> GeometryAt(Vector3 scale) const override;

private:
    float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Fields<CapsuleCollider>& fields);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    /// From tip to tip.
    float Height() const { return _height; }
    void SetAxis(Axis axis) { Change(_axis, axis); }

    std::optional<Geometry> GeometryAt(Vector3 scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    Axis _axis = Axis::Y;
};

/// A mesh's triangles, solid from both sides. A trigger, or a collider on a dynamic body, is always convex.
class MeshCollider final : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    const Ref<Mesh>& GetMesh() const { return _mesh; }
    /// Set it again after editing the mesh.
    void SetMesh(const Ref<Mesh>& mesh);

    /// Stands for the mesh's convex hull.
    bool IsConvex() const { return _convex; }
    void SetConvex(bool convex) { Change(_convex, convex); }

    std::optional<Geometry> GeometryAt(Vector3 scale) const override;

private:
    Ref<Mesh> _mesh;
    bool _convex = false;
};

}  // namespace Korvel
