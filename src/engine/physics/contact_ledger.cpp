/*
 * Turns the contacts noted in a step into reports of what began, lasted or ended since the step
 * before. AddOverlap, AddPoint and KeepOverlaps collect first; Deliver then merges the new
 * contacts into the sorted record and calls the handlers. Handlers may switch colliders off, which
 * can bring ReportExits in mid-delivery. The shared _delivering flag makes such a nested call just
 * queue its ends in _ended, for the outer call to drain.
 */
#include "engine/physics/contact_ledger.h"

#include <algorithm>
#include <numeric>

#include "engine/physics/collider_base.h"

namespace Korvel {

bool ContactLedger::Contact::IsCurrent() const {
    // A collider that went off and on again has a new serial, so its old contacts don't count as
    // current.
    return first && second && first->Serial() == firstSerial && second->Serial() == secondSerial;
}

void ContactLedger::AddOverlap(ColliderBase& a, ColliderBase& b) {
    Note(a, b, true);
}

void ContactLedger::AddPoint(ColliderBase& a, ColliderBase& b, ContactPoint point) {
    // Records keep the lower serial first. With serials 7 for `a` and 3 for `b`, the normal is
    // flipped to be as 3 sees it.
    if (a.Serial() > b.Serial()) point.normal = -point.normal;
    Note(a, b, false).points.push_back(point);
}

ContactLedger::Contact& ContactLedger::Note(ColliderBase& a, ColliderBase& b, bool isTrigger) {
    if (a.Serial() > b.Serial()) return Note(b, a, isTrigger);
    const auto key = std::tuple(a.Serial(), b.Serial(), isTrigger);
    const auto lasting = std::ranges::lower_bound(_contacts, key, {}, &Contact::Key);
    if (lasting != _contacts.end() && lasting->Key() == key) {
        // The first note in a step discards the last step's points; further notes of the pair add
        // to the new ones.
        if (!std::exchange(lasting->noted, true)) lasting->points.clear();
        return *lasting;
    }
    // The points of one pair mostly come together.
    if (!_added.empty() && _added.back().Key() == key) return _added.back();
    // A pair that recurs later, with others in between, gets a second record here, which TakeAdded
    // joins to the first.
    return _added.emplace_back(Contact{a, b, a.Serial(), b.Serial(), isTrigger});
}

void ContactLedger::KeepOverlaps(FunctionRef<bool(const ColliderBase&)> still) {
    for (Contact& contact : _contacts) {
        if (contact.isTrigger && contact.IsCurrent() && still(*contact.first) && still(*contact.second)) {
            contact.noted = true;
        }
    }
}

void ContactLedger::Deliver() {
    Reconcile();
    _delivering = true;
    DeliverExits();
    for (Contact& contact : _contacts) {
        // Tested for each contact in turn, because an earlier handler may have switched one of its
        // colliders off.
        if (contact.IsCurrent()) Announce(contact);
        DeliverExits();
    }
    _delivering = false;
}

void ContactLedger::ReportExits(const ColliderBase& collider) {
    const auto isOwn = [&](const Contact& each) {
        return each.first.Get() == &collider || each.second.Get() == &collider;
    };
    for (Contact& contact : _contacts) {
        // Only announced contacts get an end, so no end comes without a beginning. Clearing the
        // flag keeps Reconcile from queueing the same end again.
        if (isOwn(contact) && std::exchange(contact.announced, false)) _ended.push_back(contact);
    }
    // This also covers ends that Reconcile had queued already, which DeliverExits would drop now
    // that the collider's serial has changed.
    for (Contact& contact : _ended) contact.mustEnd |= isOwn(contact);
    if (std::exchange(_delivering, true)) return;
    DeliverExits();
    _delivering = false;
}

/// Replaces the last step's contacts with this step's, and queues those that are gone.
void ContactLedger::Reconcile() {
    // Merges two sorted sequences. If the last step had (1,2) and (3,5), and this one notes (3,5)
    // again and adds (2,4), the result is (2,4), (3,5), while (1,2) is queued as ended if it was
    // announced.
    SortAdded();
    _merged.clear();
    auto next = _addedOrder.cbegin();
    for (Contact& last : _contacts) {
        while (next != _addedOrder.cend() && _added[*next].Key() < last.Key()) TakeAdded(next);
        if (std::exchange(last.noted, false)) {
            _merged.push_back(std::move(last));
        } else if (last.announced) {
            _ended.push_back(std::move(last));
        }
    }
    while (next != _addedOrder.cend()) TakeAdded(next);
    // Swapping keeps the storage of both vectors for later steps.
    _contacts.swap(_merged);
    _added.clear();
}

void ContactLedger::SortAdded() {
    _addedOrder.resize(_added.size());
    std::iota(_addedOrder.begin(), _addedOrder.end(), 0);
    // The index breaks ties, so notes of one pair stay in the order they were made and their
    // points are joined in that order.
    std::ranges::sort(_addedOrder, {}, [this](std::uint32_t index) { return std::pair(_added[index].Key(), index); });
}

/// Moves the new contact at `next` to the step's contacts, with the points of its later notes, and steps past them.
void ContactLedger::TakeAdded(std::vector<std::uint32_t>::const_iterator& next) {
    Contact& first = _added[*next];
    for (++next; next != _addedOrder.cend() && _added[*next].Key() == first.Key(); ++next) {
        const std::vector<ContactPoint>& more = _added[*next].points;
        first.points.insert(first.points.end(), more.begin(), more.end());
    }
    _merged.push_back(std::move(first));
}

void ContactLedger::DeliverExits() {
    // Handlers can append to _ended during the loop, which may reallocate it. Hence the index, the
    // size read afresh and the contact moved out before anyone is told.
    for (std::size_t i = 0; i < _ended.size(); ++i) {
        Contact contact = std::move(_ended[i]);
        contact.points.clear();
        if (contact.mustEnd || contact.IsCurrent()) Tell(contact, ContactPhase::Ended);
    }
    _ended.clear();
}

void ContactLedger::Announce(Contact& contact) {
    // Marked before telling, so that if a handler switches a collider off on hearing of the
    // beginning, ReportExits finds the contact announced and queues its end.
    if (!std::exchange(contact.announced, true)) {
        Tell(contact, ContactPhase::Began);
        return;
    }
    // A side that heard nothing of it lasting hears no more of that until the components that could hear it change.
    // So a listener's step costs nothing on the side of whatever it touches.
    for (const bool toFirst : {true, false}) {
        const Ref<ColliderBase>& own = toFirst ? contact.first : contact.second;
        std::uint64_t& deaf = toFirst ? contact.firstDeafAudience : contact.secondDeafAudience;
        if (!own) continue;
        const std::uint64_t audience = own->Audience();
        if (audience != deaf && !TellSide(contact, ContactPhase::Continued, toFirst)) deaf = audience;
    }
}

/// The second side hears even if the first has just switched itself off: the contact did happen.
bool ContactLedger::Tell(const Contact& contact, ContactPhase phase) {
    const bool heard = TellSide(contact, phase, true);
    // Called on a line of its own, as joining both calls with || would skip the second side once
    // the first had heard.
    const bool heardToo = TellSide(contact, phase, false);
    return heard || heardToo;
}

bool ContactLedger::TellSide(const Contact& contact, ContactPhase phase, bool toFirst) {
    const Ref<ColliderBase>& own = toFirst ? contact.first : contact.second;
    const Ref<ColliderBase>& other = toFirst ? contact.second : contact.first;
    if (!own || !other) return false;
    std::span<const ContactPoint> points = contact.points;
    if (!toFirst) {
        // The first side's points stay as they are; the flipped copy reuses one buffer.
        _mirrored = contact.points;
        for (ContactPoint& each : _mirrored) each.normal = -each.normal;
        points = _mirrored;
    }
    return own->Hear({phase, contact.isTrigger, *other, points});
}

}  // namespace Korvel
