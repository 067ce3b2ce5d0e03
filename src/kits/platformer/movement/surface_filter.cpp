/*
 * Answers contact and cast queries through one stored contact filter, whose layers and angles
 * Prepare works out from the fields. Each query first sets the two normal-angle flags, since the
 * previous one may have left them otherwise, and only then collects contacts. Ground queries keep
 * the slope range, ceiling and wall queries invert it, and the rest ignore normals.
 */
#include "kits/platformer/movement/surface_filter.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics2d/collider_2d.h"

namespace Korvel::Platformer {

namespace {

/// Gives the chosen contact's body, point and normal; with none chosen (-1), nothing and zeros.
Ref<RigidBody2D> ReportContact(const ContactPoint2DList& contacts, int chosen, Vector2& point, Vector2& normal) {
    if (chosen < 0) {
        point = normal = {};
        return nullptr;
    }
    point = contacts[chosen].point;
    normal = contacts[chosen].normal;
    return contacts[chosen].body;
}

}  // namespace

void SurfaceFilter::Describe(Fields<SurfaceFilter>& fields) {
    fields.Add("minWallAngle", &SurfaceFilter::minWallAngle)
        .Add("maxSlopeAngle", &SurfaceFilter::maxSlopeAngle)
        .Add("solidSurfaceMask", &SurfaceFilter::solidSurfaceMask)
        .Add("semiSolidSurfaceMask", &SurfaceFilter::semiSolidSurfaceMask);
}

SurfaceFilter& SurfaceFilter::Default() {
    struct Shared {
        // The filter and the cached limits stay unset until Prepare runs, so it is called here
        // directly.
        Shared() { filter.Prepare(); }
        SurfaceFilter filter;
    };
    return World::Get<Shared>().filter;
}

// Must run again after a mask or angle field changes, because the queries read only the values
// stored here. Normal angles count from the x axis with 90 pointing straight up, so a
// maxSlopeAngle of 45 accepts 45 to 135.
void SurfaceFilter::Prepare() {
    _filter = ContactFilter2D{.useTriggers = false,
                              .useLayerMask = true,
                              .layerMask = solidSurfaceMask | semiSolidSurfaceMask,
                              .useNormalAngle = true,
                              .minNormalAngle = 90 - maxSlopeAngle,
                              .maxNormalAngle = 90 + maxSlopeAngle};
    // The same slope limit as a height of the unit normal: sin 135° is about 0.71, so flat ground
    // (0, 1) passes and an upright wall (1, 0) does not.
    _minGroundY = std::sin((90 + maxSlopeAngle) * Math::Deg2Rad);
    _maxWallX = std::cos(minWallAngle * Math::Deg2Rad);
}

void SurfaceFilter::UpdateFilter(bool useNormal, bool useOutsideOfNormal) {
    _filter.useNormalAngle = useNormal;
    _filter.useOutsideNormalAngle = useOutsideOfNormal;
}

Ref<RigidBody2D> SurfaceFilter::FindGround(const RigidBody2D& body, Vector2& normal) {
    UpdateFilter(true, false);
    const ContactPoint2DList contacts(body, _filter);
    if (contacts.Count() == 0) {
        normal = {};
        return nullptr;
    }
    normal = contacts[0].normal;
    return contacts[0].body;
}

// Contacts with ground normals are already gone before `accept` sees the rest. At equal heights
// the earlier contact stays, and when none passes, the point and normal are zero.
template <class Accept>
Ref<RigidBody2D> SurfaceFilter::FindHighest(const RigidBody2D& body, Vector2& point, Vector2& normal, Accept accept) {
    UpdateFilter(true, true);
    const ContactPoint2DList contacts(body, _filter);
    int best = -1;
    for (int index = 0; index < contacts.Count(); ++index) {
        if (!accept(contacts[index])) continue;
        if (best < 0 || contacts[index].point.y > contacts[best].point.y) best = index;
    }
    return ReportContact(contacts, best, point, normal);
}

Ref<RigidBody2D> SurfaceFilter::FindCeiling(const RigidBody2D& body, Vector2& point, Vector2& normal) {
    return FindHighest(body, point, normal, [](const ContactPoint2D&) { return true; });
}

Ref<RigidBody2D> SurfaceFilter::FindWallTop(const RigidBody2D& body, Vector2& point, Vector2& normal) {
    // At 80 degrees the limit is about 0.17: an upright wall (1, 0) passes, a flat ceiling (0, -1)
    // does not.
    return FindHighest(body, point, normal,
                       [this](const ContactPoint2D& contact) { return std::abs(contact.normal.x) >= _maxWallX; });
}

Ref<RigidBody2D> SurfaceFilter::FindGroundOnDirection(const RigidBody2D& body, Vector2 direction, Vector2& point,
                                                      Vector2& normal) {
    UpdateFilter(false, false);
    const ContactPoint2DList contacts(body, _filter);
    int best = -1;
    for (int index = 0; index < contacts.Count(); ++index) {
        // The smallest dot product is the normal most opposed to `direction`: looking down (0,
        // -1), a floor (0, 1) gives -1 and wins over a wall (1, 0) with 0.
        if (best < 0 ||
            Vector2::Dot(contacts[index].normal, direction) < Vector2::Dot(contacts[best].normal, direction)) {
            best = index;
        }
    }
    return ReportContact(contacts, best, point, normal);
}

bool SurfaceFilter::IsTouchingGround(const RigidBody2D& body) {
    UpdateFilter(false, false);
    return body.IsTouching(_filter);
}

bool SurfaceFilter::IsTouchingLayers(const RigidBody2D& body, int layerMask) {
    UpdateFilter(false, false);
    // The other mask goes into a copy, so the stored one, which GroundLayerMask and later queries
    // read, stays as it is.
    ContactFilter2D filter = _filter;
    filter.layerMask = layerMask;
    return body.IsTouching(filter);
}

RayHit2D SurfaceFilter::CircleCast(Vector2 origin, Vector2 direction, float radius, float distance) {
    UpdateFilter(false, false);
    // Room for a single hit is enough, as only one is returned.
    RayHit2D hit;
    return Physics2D::CircleCast(origin, radius, direction, distance, std::span(&hit, 1), _filter) > 0 ? hit
                                                                                                       : RayHit2D();
}

Collider2dList SurfaceFilter::OverlapBoundsWithOffset(const Collider2D& collider, Vector2 offset) {
    UpdateFilter(false, false);
    return Collider2dList::OverlapBoundsWithOffset(collider, _filter, offset);
}

}  // namespace Korvel::Platformer
