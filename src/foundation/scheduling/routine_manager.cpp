/*
 * Runs timed callbacks on a clock that moves by the step given to `Update`. Starting a routine
 * stores an entry and returns a handle of key and unique id. A tick reports progress to the
 * entries it meets and ends those whose time has run out; running out and being stopped both go
 * through `Finish`. Since a callback can change the entries or destroy the manager, entries are
 * looked up again after it rather than held.
 */
#include "foundation/scheduling/routine_manager.h"

#include "engine/core/time.h"
#include "foundation/scheduling/with_data.h"

namespace Korvel {

bool RoutineManager::Routine::IsFinished() const {
    const InternalRoutine* routine = Find();
    return !routine || _manager->HasElapsed(*routine);
}

float RoutineManager::Routine::Progress() const {
    const InternalRoutine* routine = Find();
    return routine ? _manager->ProgressOf(*routine) : 0;
}

RoutineManager::RoutineFinish RoutineManager::Routine::OnFinish() const {
    return IsFinished() ? nullptr : _manager->ExtrasOf(_index).onFinish;
}

void RoutineManager::Routine::SetOnFinish(RoutineFinish onFinish) const {
    // During the last tick the routine already counts as finished, so a callback set then is
    // ignored and the one stored earlier still runs.
    if (!IsFinished()) _manager->ExtrasOf(_index).onFinish = std::move(onFinish);
}

void RoutineManager::Routine::Stop() {
    // The handle lets go of its manager before the finish callback runs, so calling `Stop` again
    // on this handle from inside the callback does nothing.
    if (Find()) std::exchange(_manager, {})->Finish(_index, false);
}

RoutineManager::Routine RoutineManager::DoRoutine(RoutineUpdate updateProgress, float duration, RoutineFinish onFinish,
                                                  Value data) {
    Routine handle;
    handle._manager = this;
    // Keys are reused, ids are not: a handle to an ended routine can't reach the next one under
    // the same key.
    handle._uniqueId = _uniqueIdCounter++;
    handle._index = _routines.AddElement({.uniqueId = handle._uniqueId,
                                          .startTime = _currentTime,
                                          .duration = duration,
                                          .updateProgress = std::move(updateProgress),
                                          .hasData = !data.IsEmpty()});
    if (handle._index >= std::ssize(_extras)) _extras.resize(handle._index + 1);
    _extras[handle._index] = {std::move(onFinish), std::move(data)};
    return handle;
}

RoutineManager::Routine RoutineManager::DoAction(RoutineFinish onFinish, float time, RoutineUpdate updateProgress,
                                                 Value data) {
    return DoRoutine(std::move(updateProgress), time, std::move(onFinish), std::move(data));
}

void RoutineManager::Update(float deltaTime) {
    _currentTime += deltaTime;
    _deltaTime = deltaTime;
    const Ref<RoutineManager> alive = this;
    // Both the manager and the capacity are checked anew on each pass, because a callback may have
    // destroyed the one or raised the other.
    for (int key = 0; alive && key < _routines.Capacity(); ++key) {
        const InternalRoutine* routine = _routines.TryGetElement(key);
        if (!routine) continue;
        // The id and the elapsed flag are taken before the update callback, which may free or move
        // the entry that `routine` points at.
        const std::uint64_t uniqueId = routine->uniqueId;
        const bool elapsed = HasElapsed(*routine);
        const Value& stored = routine->hasData ? ExtrasOf(key).data : Value::None;
        WithData(stored, [&](const Value& data) { routine->updateProgress(ProgressOf(*routine), data); });
        // The callback may have stopped this routine and started another under the same key.
        // Without the id check the newcomer would be finished in its place.
        if (elapsed && alive && Find(key, uniqueId)) Finish(key, true);
    }
}

void RoutineManager::Update() {
    Update(Time::Delta());
}

void RoutineManager::StopAllRoutines() {
    const Ref<RoutineManager> alive = this;
    // A routine that a finish callback starts is stopped too if its key lies ahead, but survives
    // under a key already passed.
    for (int key = 0; alive && key < _routines.Capacity(); ++key) {
        if (_routines.ContainsKey(key)) Finish(key, false);
    }
}

RoutineManager::InternalRoutine* RoutineManager::Find(int key, std::uint64_t uniqueId) {
    InternalRoutine* routine = _routines.TryGetElement(key);
    return routine && routine->uniqueId == uniqueId ? routine : nullptr;
}

float RoutineManager::ProgressOf(const InternalRoutine& routine) const {
    const float elapsed = _currentTime - routine.startTime;
    // Started at 3 with a duration of 2, a routine is at 0.25 when the clock shows 3.5. With a
    // duration of -1 it would get 0.5, the plain seconds.
    return routine.duration > 0 ? std::clamp(elapsed / routine.duration, 0.0f, 1.0f) : elapsed;
}

bool RoutineManager::HasElapsed(const InternalRoutine& routine) const {
    // A duration of 0 has elapsed from the start, so the handle of such a routine reports finished
    // even before the tick that calls `onFinish`.
    return routine.duration >= 0 && _currentTime - routine.startTime >= routine.duration;
}

void RoutineManager::Finish(int key, bool completed) {
    // The callback and its data move to the stack, so they outlast a manager destroyed during the
    // call. No member may be touched after it.
    const RoutineExtras extras = std::exchange(ExtrasOf(key), {});
    _routines.RemoveElement(key);
    extras.onFinish(completed, extras.data);
}

}  // namespace Korvel
