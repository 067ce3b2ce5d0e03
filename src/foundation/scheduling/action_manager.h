#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/value.h"

namespace Korvel {

/// Runs timed actions, which report their progress and then finish, and endless routines, which report their
/// accumulated time.
///
/// A tick visits the slots that were in use when it began, so work started during one usually waits for the next.
/// Callbacks may start and stop work, and destroy the manager. Destroying it calls nothing.
class ActionManager final : public Object {
public:
    struct UpdateParams {
        float progress;  ///< From 0 to 1.
        const Value& data;
    };
    using ActionUpdate = Callback<void(const UpdateParams& params)>;
    /// Called once, after the slot is free: with true when the action ran to its end, with false when stopped.
    using ActionComplete = Callback<void(const Value& data, bool completed)>;
    using RoutineUpdate = Callback<void(float accumulatedTime)>;

private:
    /// 0 marks a free slot. Wide enough never to wrap.
    using Id = std::uint64_t;

    struct InternalAction {
        bool IsFinished() const { return currentTime >= time; }

        Id id = 0;
        float currentTime = 0;
        float time = 0;
        ActionUpdate updateProgress;
        ActionComplete onFinish;
        Value data;
    };

    struct InternalRoutine {
        Id id = 0;
        float currentTime = 0;
        RoutineUpdate updateProgress;
    };

    /// Reusable slots for one kind of entry.
    template <class Entry>
    struct Slots {
        /// Gives `entry` the next id and a slot, whose index it returns.
        int Add(Entry entry);
        Entry* Find(int index, Id id);
        /// Lists the slots in use, lowers the hint to the first free one, and drops the free ones at the end.
        void Survey(std::vector<int>& used);
        void Clear();
        int Count() const { return static_cast<int>(entries.size()); }

        std::vector<Entry> entries;
        int indexToAdd = 0;
        Id lastId = 0;
    };

public:
    /// Names one action. Harmless once the action or its manager is gone; a default one names nothing.
    class Action {
    public:
        int Index() const { return _index; }
        bool IsFinished() const { return !Find(); }
        /// False when it had already finished.
        bool Stop();
        /// Reports the current progress without advancing time.
        bool UpdateImmediate() const;

        Value Data() const;
        void SetData(Value data) const;
        ActionComplete OnFinish() const;
        void SetOnFinish(ActionComplete onFinish) const;

    private:
        friend class ActionManager;

        InternalAction* Find() const;

        int _index = 0;
        Id _id = 0;
        Ref<ActionManager> _manager;
    };

    /// Names one endless routine, as `Action` does an action.
    class Routine {
    public:
        bool IsFinished() const { return !Find(); }
        bool Stop();
        /// Starts `update` unless this handle's routine still runs.
        void EnsureRunning(ActionManager& manager, RoutineUpdate update);

    private:
        friend class ActionManager;

        InternalRoutine* Find() const;

        int _index = 0;
        Id _id = 0;
        Ref<ActionManager> _manager;
    };

    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// With a time of 0 or less, it ends at the next tick.
    Action DoTimedAction(float time, ActionUpdate updateProgress, ActionComplete onFinish = {}, Value data = {});
    Routine DoRoutine(RoutineUpdate updateProgress);

    void Update(float deltaTime);
    /// Ticks with the scaled frame time.
    void Update();
    /// Stops every action and routine. An action that a finish callback starts in a slot already passed is dropped.
    void StopAllActions();

    /// Slots, counting the free ones between those in use.
    int ActionCount() const { return _actions.Count(); }
    int RoutineCount() const { return _routines.Count(); }
    int TotalCount() const { return ActionCount() + RoutineCount(); }

private:
    /// False when a callback destroyed the manager.
    template <class Entry>
    bool Tick(Slots<Entry>& slots, float deltaTime);
    static void Advance(InternalAction& action, float deltaTime);
    static void Advance(InternalRoutine& routine, float deltaTime);
    static void Report(const InternalAction& action);
    static void Abort(InternalAction& action);

    Slots<InternalAction> _actions;
    Slots<InternalRoutine> _routines;
    std::vector<int> _exists;  ///< The slots that the current tick visits.
};

}  // namespace Korvel
