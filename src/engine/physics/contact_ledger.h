#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Korvel {

class ColliderBase;

enum class ContactPhase { Began, Continued, Ended };

struct ContactPoint {
    Vector3 point;
    Vector3 normal;        ///< Away from the other collider: up, for one that stands on it.
    float impulse = 0.0f;  ///< Along the normal, in the last step.
};

/// A contact as one of its two colliders hears of it.
struct ContactReport {
    ContactPhase phase;
    bool isTrigger;
    ColliderBase& other;
    std::span<const ContactPoint> points;
};

/// Remembers who touches whom from one step to the next, and reports the differences.
///
/// Ended contacts come first, then new and lasting ones, each ordered by when their colliders joined the simulation.
/// A contact that lasts keeps its record, found again by a binary search, so that a step of many lasting contacts
/// costs a look-up each and allocates nothing; those new in a step are sorted in once, as the step ends.
class ContactLedger {
public:
    struct Contact {
        /// Whether neither collider was switched off since it was found.
        bool IsCurrent() const;
        auto Key() const { return std::tuple(firstSerial, secondSerial, isTrigger); }

        Ref<ColliderBase> first;
        Ref<ColliderBase> second;
        std::uint64_t firstSerial = 0;
        std::uint64_t secondSerial = 0;
        bool isTrigger = false;
        std::vector<ContactPoint> points;  ///< As `first` sees them.
        bool announced = false;
        bool mustEnd = false;  ///< Its end is reported although a collider is off.
        /// Among the components that could hear it on each side, none wants to hear that it lasts.
        std::uint64_t firstDeafAudience = 0;
        std::uint64_t secondDeafAudience = 0;
        bool noted = false;  ///< Found again in the step being found; its points are that step's.
    };

    /// Notes a contact of this step. The same pair may be noted more than once.
    void AddOverlap(ColliderBase& a, ColliderBase& b);
    /// `point` is as `a` sees it.
    void AddPoint(ColliderBase& a, ColliderBase& b, ContactPoint point);
    /// Carries over, untested, the last step's overlaps between colliders that are `still`.
    void KeepOverlaps(FunctionRef<bool(const ColliderBase&)> still);

    /// Ends the step and calls the handlers.
    void Deliver();
    /// Reports the end of the contacts of a collider that was just switched off: at once, or right after the report
    /// that is being delivered.
    void ReportExits(const ColliderBase& collider);

    const std::vector<Contact>& Contacts() const { return _contacts; }

private:
    Contact& Note(ColliderBase& a, ColliderBase& b, bool isTrigger);
    void Reconcile();
    void SortAdded();
    void TakeAdded(std::vector<std::uint32_t>::const_iterator& next);
    void DeliverExits();
    void Announce(Contact& contact);
    bool Tell(const Contact& contact, ContactPhase phase);
    bool TellSide(const Contact& contact, ContactPhase phase, bool toFirst);

    std::vector<Contact> _contacts;  ///< Sorted by key: the last step's, and while a step is found, those noted again.
    std::vector<Contact> _added;     ///< Noted in this step and not in the last, in the order noted; a pair may recur.
    std::vector<std::uint32_t> _addedOrder;  ///< Indexes of `_added`, by key and then as noted.
    std::vector<Contact> _merged;            ///< Where the next step's contacts are put together.
    std::vector<Contact> _ended;             ///< Not yet reported.
    std::vector<ContactPoint> _mirrored;
    bool _delivering = false;
};

}  // namespace Korvel
