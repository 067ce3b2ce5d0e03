/*
 * Moves items at a steady rate between the zone's `stack` and stacks inside the trigger, in the
 * direction `Collects` gives. Entering makes a record with a start time and a rate, physics steps
 * move what is due by then, and leaving drops the record. The record's id links the tracker to
 * `_depositers`.
 */
#include "idle/transfer/item_transfer_zone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace Korvel::IdleGame {

void ItemTransferZone::Describe(Fields<ItemTransferZone>& fields) {
    fields.Add("stack", &ItemTransferZone::stack)
        .Add("maxDepositTime", &ItemTransferZone::maxDepositTime)
        .Add("depositFrequency", &ItemTransferZone::depositFrequency)
        .Add("trigger", &ItemTransferZone::trigger);
}

void ItemTransferZone::OnCreate() {
    if (!trigger) return;
    _tracker = Tracker::Add<Tracker>(trigger->GetSceneObject(), std::string(BaseItemStack::c_tag),
                                     Bind(this, &ItemTransferZone::HandleTriggerEnter));
    _tracker->onTriggerExit = Bind(this, &ItemTransferZone::HandleTriggerExit);
}

bool ItemTransferZone::HandleTriggerEnter(Collider& collider, int& id) {
    id = 0;
    const Ref<BaseItemStack> entering = collider.GetComponent<BaseItemStack>();
    if (!entering || !stack) return false;
    const BaseItemStack& receiver = Collects() ? *stack : *entering;
    int movable =
        Collects() ? stack->CalculateAcceptableItemCount(*entering) : entering->CalculateAcceptableItemCount(*stack);
    if (movable == 0) return false;
    // A full receiver gives 0 here but is recorded all the same, so transfers can begin once room
    // appears.
    movable = std::min(movable, receiver.maxCount - receiver.ItemCount());
    // With a `maxDepositTime` of 2 and a `depositFrequency` of 5, 30 items go at 15 a second,
    // while 4 items would give 2 and are raised to 5.
    const float rate = std::max(static_cast<float>(movable) / maxDepositTime, depositFrequency);
    id = _depositers.AddElement({entering, Time::FixedNow(), rate, 0});
    return true;
}

void ItemTransferZone::HandleTriggerExit(int id) {
    _depositers.RemoveElement(id);
}

void ItemTransferZone::OnPhysicsStep() {
    if (!stack) return;
    const float now = Time::FixedNow();
    for (int id = 0; id < _depositers.Capacity(); ++id) {
        ItemDepositer* record = _depositers.TryGetElement(id);
        if (!record) continue;
        if (!record->target) {
            // A stack destroyed inside the volume leaves no exit behind, and its id is handed out again.
            if (_tracker) _tracker->ForgetValue(id);
            _depositers.RemoveElement(id);
            continue;
        }
        Transfer(*record, now);
    }
}

bool ItemTransferZone::Transfer(ItemDepositer& stored, float now) {
    ItemDepositer record = stored;
    // The 1 lets the first item go at once: at rate 5, after 0.5 seconds, floor(2.5) + 1 allows 3
    // in total.
    const int allowed = static_cast<int>(std::floor((now - record.startTime) * record.rate)) + 1;
    bool moved = false;
    while (record.sentCount < allowed) {
        const Ref<Item> item = FindMovable(record);
        if (!item) break;
        // Removed first because `Item::SetOwner` throws for an item that still has a container.
        if (Source(record).RemoveItem(*item)) {
            Receiver(record).AddItem(*item);
            moved = true;
        }
        // Counted even when `RemoveItem` refuses; otherwise the search could keep finding the same
        // item and the loop would not end.
        ++record.sentCount;
    }
    // Transfers count only in a step that moved something.
    if (moved) stored = record;
    return moved;
}

Ref<Item> ItemTransferZone::FindMovable(const ItemDepositer& record) const {
    const BaseItemStack& receiver = Receiver(record);
    for (const Ref<Item>& item : Source(record).Items().Values()) {
        if (item && receiver.CanAdd(*item)) return item;
    }
    return nullptr;
}

}  // namespace Korvel::IdleGame
