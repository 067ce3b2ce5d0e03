#pragma once

#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "foundation/physics/query_list.h"

namespace Korvel {

/// The colliders that an overlap query found.
class Collider2dList : public QueryList<Collider2dList, Ref<Collider2D>> {
public:
    static constexpr std::string_view FullName = "Korvel.Collider2dList";

    /// Wraps the results of a query that the caller has run into `Buffer`.
    explicit Collider2dList(int count) : QueryList(count) {}

    static std::span<Ref<Collider2D>> Buffer() { return SharedBuffer(); }

    /// What overlaps the collider's bounds, once they are moved by `offset`.
    static Collider2dList OverlapBoundsWithOffset(const Collider2D& collider, const ContactFilter2D& filter,
                                                  Vector2 offset);
    static Collider2dList OverlapCircle(Vector2 position, float radius, int layerMask);
    /// `angle` is in degrees.
    static Collider2dList OverlapBox(Vector2 position, Vector2 size, int layerMask, float angle);
};

/// A body's contacts of the last physics step.
class ContactPoint2DList : public QueryList<ContactPoint2DList, ContactPoint2D> {
public:
    static constexpr std::string_view FullName = "Korvel.ContactPoint2DList";

    ContactPoint2DList(const RigidBody2D& rigidbody, const ContactFilter2D& filter)
        : QueryList(rigidbody.GetContacts(filter, UnsafeContacts())) {}

    static std::span<ContactPoint2D> UnsafeContacts() { return SharedBuffer(); }
};

/// The hits of a cast.
class RaycastHit2DList : public QueryList<RaycastHit2DList, RayHit2D> {
public:
    static constexpr std::string_view FullName = "Korvel.RaycastHit2DList";

    /// Wraps the results of a cast that the caller has run into `UnsafeBuffer`.
    explicit RaycastHit2DList(int count) : QueryList(count) {}

    static std::span<RayHit2D> UnsafeBuffer() { return SharedBuffer(); }
};

}  // namespace Korvel
