#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/containers/auto_indexed_map.h"
#include "idle/stacks/base_item_stack.h"
#include "idle/transfer/trigger_tracker.h"

namespace Korvel::IdleGame {

/// Moves items between its own stack and each detectable stack inside its trigger, at a steady rate from the moment
/// that stack enters: fast enough to move everything in `maxDepositTime`, and never slower than `depositFrequency`.
class ItemTransferZone : public Behaviour {
public:
    class Tracker final : public TriggerTracker<int> {
    public:
        static void Describe(Fields<Tracker>&) {}
    };

    /// One transfer record for each stack inside.
    struct ItemDepositer {
        Ref<BaseItemStack> target;
        float startTime = 0;  ///< Fixed time of entry.
        float rate = 0;       ///< Items per second.
        int sentCount = 0;
    };

    static void Describe(Fields<ItemTransferZone>& fields);

    /// False, with id 0, declines to track the collider.
    bool HandleTriggerEnter(Collider& collider, int& id);
    void HandleTriggerExit(int id);

    const AutoIndexedMap<ItemDepositer>& Depositers() const { return _depositers; }

    Ref<BaseItemStack> stack;
    float maxDepositTime = 0.5f;
    float depositFrequency = 6;
    Ref<Collider> trigger;

protected:
    /// Whether items flow from the entering stack into the own one.
    virtual bool Collects() const = 0;

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    BaseItemStack& Source(const ItemDepositer& record) const { return Collects() ? *record.target : *stack; }
    BaseItemStack& Receiver(const ItemDepositer& record) const { return Collects() ? *stack : *record.target; }
    /// Whether an item moved.
    bool Transfer(ItemDepositer& stored, float now);
    Ref<Item> FindMovable(const ItemDepositer& record) const;

    Ref<Tracker> _tracker;
    AutoIndexedMap<ItemDepositer> _depositers;
};

/// Pulls the items of entering stacks into its own stack, as a worker picks goods up from a machine.
class AutoItemCollector final : public ItemTransferZone {
public:
    static void Describe(Fields<AutoItemCollector>& fields) { fields.Base<ItemTransferZone>(); }

protected:
    bool Collects() const override { return true; }
};

/// Pushes its own items into entering stacks, as a worker unloads onto a shelf.
class AutoItemDepositer final : public ItemTransferZone {
public:
    static void Describe(Fields<AutoItemDepositer>& fields) { fields.Base<ItemTransferZone>(); }

protected:
    bool Collects() const override { return false; }
};

}  // namespace Korvel::IdleGame
