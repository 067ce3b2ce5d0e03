#include "engine/physics/contact_ledger.h"

#include <algorithm>

#include "engine/physics/collider_base.h"

namespace Korvel {

bool ContactLedger::Contact::IsCurrent() const {
    return first && second && first->Serial() == firstSerial && second->Serial() == secondSerial;
}

void ContactLedger::AddOverlap(ColliderBase& a, ColliderBase& b) {
    Note(a, b, true);
}

void ContactLedger::AddPoint(ColliderBase& a, ColliderBase& b, ContactPoint point) {
    if (a.Serial() > b.Serial()) point.normal = -point.normal;
    Note(a, b, false).points.push_back(point);
}

ContactLedger::Contact& ContactLedger::Note(ColliderBase& a, ColliderBase& b, bool isTrigger) {
    if (a.Serial() > b.Serial()) return Note(b, a, isTrigger);
    const auto key = std::tuple(a.Serial(), b.Serial(), isTrigger);
    const auto place = std::ranges::lower_bound(_found, key, {}, &Contact::Key);
    if (place != _found.end() && place->Key() == key) return *place;
    return *_found.insert(place, {a, b, a.Serial(), b.Serial(), isTrigger});
}

void ContactLedger::KeepOverlaps(FunctionRef<bool(const ColliderBase&)> still) {
    for (const Contact& contact : _contacts) {
        if (contact.isTrigger && contact.IsCurrent() && still(*contact.first) && still(*contact.second)) {
            AddOverlap(*contact.first, *contact.second);
        }
    }
}

void ContactLedger::Deliver() {
    Reconcile();
    _delivering = true;
    DeliverExits();
    for (Contact& contact : _contacts) {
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
        if (isOwn(contact) && std::exchange(contact.announced, false)) _ended.push_back(contact);
    }
    for (Contact& contact : _ended) contact.mustEnd |= isOwn(contact);
    if (std::exchange(_delivering, true)) return;
    DeliverExits();
    _delivering = false;
}

/// Replaces the last step's contacts with this step's, and queues those that are gone.
void ContactLedger::Reconcile() {
    auto found = _found.begin();
    for (Contact& old : _contacts) {
        while (found != _found.end() && found->Key() < old.Key()) ++found;
        if (found != _found.end() && found->Key() == old.Key()) {
            found->announced = old.announced;
            found->deafAudience = old.deafAudience;
        } else if (old.announced) {
            _ended.push_back(std::move(old));
        }
    }
    _contacts.swap(_found);
    _found.clear();
}

void ContactLedger::DeliverExits() {
    for (std::size_t i = 0; i < _ended.size(); ++i) {
        Contact contact = std::move(_ended[i]);
        contact.points.clear();
        if (contact.mustEnd || contact.IsCurrent()) Tell(contact, ContactPhase::Ended);
    }
    _ended.clear();
}

void ContactLedger::Announce(Contact& contact) {
    if (!std::exchange(contact.announced, true)) {
        Tell(contact, ContactPhase::Began);
        return;
    }
    const std::uint64_t audience = contact.first->Audience() + contact.second->Audience();
    if (audience != contact.deafAudience && !Tell(contact, ContactPhase::Continued)) contact.deafAudience = audience;
}

/// The second side hears even if the first has just switched itself off: the contact did happen.
bool ContactLedger::Tell(const Contact& contact, ContactPhase phase) {
    const auto tell = [&](const Ref<ColliderBase>& own, const Ref<ColliderBase>& other,
                          std::span<const ContactPoint> points) {
        return own && other && own->Hear({phase, contact.isTrigger, *other, points});
    };
    _mirrored = contact.points;
    for (ContactPoint& each : _mirrored) each.normal = -each.normal;
    const bool heard = tell(contact.first, contact.second, contact.points);
    return tell(contact.second, contact.first, _mirrored) || heard;
}

}  // namespace Korvel
