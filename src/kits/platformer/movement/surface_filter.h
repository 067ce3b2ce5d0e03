#pragma once

#include "engine/assets/asset.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "foundation/physics/query_lists_2d.h"

namespace Korvel::Platformer {

/// Sorts a body's 2D contacts into ground, walls and ceilings by the angle of their normals, on the solid and
/// semi-solid layers. Each query sets the filter's normal-angle flags for itself.
class SurfaceFilter : public Asset {
public:
    static void Describe(Fields<SurfaceFilter>& fields);

    /// The shared one, with the default values.
    static SurfaceFilter& Default();

    int GroundLayerMask() const { return _filter.layerMask; }
    bool IsGroundNormal(Vector2 normal) const { return normal.y >= _minGroundY; }
    void UpdateFilter(bool useNormal, bool useOutsideOfNormal);

    /// The first contact on a ground slope: its body, or none with a zero normal.
    Ref<RigidBody2D> FindGround(const RigidBody2D& body, Vector2& normal);
    /// The highest contact off the ground slopes.
    Ref<RigidBody2D> FindCeiling(const RigidBody2D& body, Vector2& point, Vector2& normal);
    /// The highest contact on a wall steep enough.
    Ref<RigidBody2D> FindWallTop(const RigidBody2D& body, Vector2& point, Vector2& normal);
    /// The contact that faces `direction` most.
    Ref<RigidBody2D> FindGroundOnDirection(const RigidBody2D& body, Vector2 direction, Vector2& point, Vector2& normal);
    bool IsTouchingGround(const RigidBody2D& body);
    bool IsTouchingLayers(const RigidBody2D& body, int layerMask);
    /// The nearest hit, or an empty one.
    RayHit2D CircleCast(Vector2 origin, Vector2 direction, float radius, float distance);
    Collider2dList OverlapBoundsWithOffset(const Collider2D& collider, Vector2 offset);

    float minWallAngle = 80;   ///< Degrees.
    float maxSlopeAngle = 45;  ///< Degrees.
    int solidSurfaceMask = 1;
    int semiSolidSurfaceMask = 2;

protected:
    void OnLoaded() override { Prepare(); }

private:
    void Prepare();
    /// The highest contact that passes `accept`, through the filter with the normal range inverted.
    template <class Accept>
    Ref<RigidBody2D> FindHighest(const RigidBody2D& body, Vector2& point, Vector2& normal, Accept accept);

    float _minGroundY = 0;
    float _maxWallX = 0;
    ContactFilter2D _filter;
};

}  // namespace Korvel::Platformer
