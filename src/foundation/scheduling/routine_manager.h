#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/value.h"
#include "foundation/containers/auto_indexed_map.h"

namespace Korvel {

/// The general scheduler of timed callbacks, on a clock of its own that only `Update` advances.
///
/// Routines run in key order and take the lowest free key, so one started during a tick runs in that same tick if its
/// key lies ahead. Callbacks may start and stop routines, and destroy the manager. Destroying it calls nothing.
class RoutineManager final : public Object {
public:
    /// Progress runs from 0 to 1; without a positive duration it is the elapsed seconds.
    using RoutineUpdate = Callback<void(float progress, const Value& data)>;
    /// Called once: with true when the time ran out, with false when stopped.
    using RoutineFinish = Callback<void(bool completed, const Value& data)>;

    /// The duration of a routine that runs until it is stopped; any negative one does.
    static constexpr float Endless = -1;

private:
    /// What every tick reads. The rest lives apart, in `RoutineExtras`, so that a tick walks closely packed entries
    /// and stays linear in their number once they no longer fit in the cache.
    struct InternalRoutine {
        std::uint64_t uniqueId = 0;
        float startTime = 0;
        float duration = 0;
        RoutineUpdate updateProgress;
        bool hasData = false;
    };
    struct RoutineExtras {
        RoutineFinish onFinish;
        Value data;
    };

public:
    /// Names one routine. Harmless once the routine or its manager is gone; a default one names nothing.
    class Routine {
    public:
        /// Already true during the last tick's update callback.
        bool IsFinished() const;
        float Progress() const;
        RoutineFinish OnFinish() const;
        void SetOnFinish(RoutineFinish onFinish) const;
        void Stop();

        /// Absent once the handle is stale.
        Ref<RoutineManager> Manager() const { return Find() ? _manager : nullptr; }
        /// The manager's last step; needs a manager.
        float DeltaTime() const { return _manager->_deltaTime; }

    private:
        friend class RoutineManager;

        InternalRoutine* Find() const { return _manager ? _manager->Find(_index, _uniqueId) : nullptr; }

        std::uint64_t _uniqueId = 0;
        int _index = 0;
        Ref<RoutineManager> _manager;
    };

    RoutineManager() = default;
    RoutineManager(const RoutineManager&) = delete;
    RoutineManager& operator=(const RoutineManager&) = delete;

    Routine DoRoutine(RoutineUpdate updateProgress, float duration = Endless, RoutineFinish onFinish = {},
                      Value data = {});
    /// With no time, defers `onFinish` to the next tick.
    Routine DoAction(RoutineFinish onFinish, float time = 0, RoutineUpdate updateProgress = {}, Value data = {});

    void Update(float deltaTime);
    /// Ticks with the scaled frame time.
    void Update();
    void StopAllRoutines();

    int RoutineCount() const { return _routines.Count(); }

private:
    InternalRoutine* Find(int key, std::uint64_t uniqueId);
    /// Where a present routine keeps its finish callback and data.
    RoutineExtras& ExtrasOf(int key) { return _extras[key]; }
    float ProgressOf(const InternalRoutine& routine) const;
    bool HasElapsed(const InternalRoutine& routine) const;
    void Finish(int key, bool completed);

    AutoIndexedMap<InternalRoutine> _routines;
    /// The extras of the routine under key k, at index k. The two stores change together in two places only:
    /// `DoRoutine` fills the slot of the key `_routines` has just handed out (growing this store when the key is new),
    /// and `Finish` takes the slot's extras out, leaving it empty, before the entry leaves `_routines` and before the
    /// finish callback runs. So the slot of a free key is always empty, a routine that the callback starts under the
    /// freed key finds a clean slot, and a slot is read only through a routine found present.
    std::vector<RoutineExtras> _extras;
    std::uint64_t _uniqueIdCounter = 0;
    float _currentTime = 0;
    float _deltaTime = 0;
};

}  // namespace Korvel
