/*
 * Keeps actions and routines in two slot arrays, where handles find them by index and id. An
 * update surveys the slots in use, then advances each one that is still taken. Callbacks can add
 * entries, stop them or destroy the manager, so a finished or stopped action is moved out of its
 * slot before its finish callback runs, and loops check that the manager still exists.
 */
#include "foundation/scheduling/action_manager.h"

#include "engine/core/time.h"
#include "foundation/scheduling/with_data.h"

namespace Korvel {

template <class Entry>
int ActionManager::Slots<Entry>::Add(Entry entry) {
    // The hint names a free slot or the end, so the array grows by one at most. Ids start at 1,
    // because 0 marks a free slot.
    const int index = indexToAdd;
    if (index == Count()) entries.emplace_back();
    entry.id = ++lastId;
    entries[index] = std::move(entry);
    while (indexToAdd < Count() && entries[indexToAdd].id != 0) ++indexToAdd;
    return index;
}

template <class Entry>
Entry* ActionManager::Slots<Entry>::Find(int index, Id id) {
    // The bounds check is needed because a survey can shrink the array. The id tells a reused slot
    // from the entry that the handle was made for.
    return index < Count() && entries[index].id == id ? &entries[index] : nullptr;
}

template <class Entry>
void ActionManager::Slots<Entry>::Survey(std::vector<int>& used) {
    used.clear();
    for (int index = 0, count = Count(); index < count; ++index) {
        if (entries[index].id != 0) {
            used.push_back(index);
        } else {
            // With ids 5, 0, 7 and the hint at 3, the used slots are 0 and 2 and the hint drops to
            // 1. Lowering it also keeps it within the array once the free tail is cut off.
            indexToAdd = std::min(indexToAdd, index);
        }
    }
    entries.resize(used.empty() ? 0 : used.back() + 1);
}

template <class Entry>
void ActionManager::Slots<Entry>::Clear() {
    // `lastId` is kept, so that old handles can't match entries added later.
    entries.clear();
    indexToAdd = 0;
}

bool ActionManager::Action::Stop() {
    InternalAction* action = Find();
    if (!action) return false;
    // Cleared first, since the finish callback may destroy the object that holds this handle.
    _manager = nullptr;
    Abort(*action);
    return true;
}

bool ActionManager::Action::UpdateImmediate() const {
    const InternalAction* action = Find();
    if (action) Report(*action);
    return action != nullptr;
}

Value ActionManager::Action::Data() const {
    return IsFinished() ? Value() : Find()->data;
}

void ActionManager::Action::SetData(Value data) const {
    if (InternalAction* action = Find()) action->data = std::move(data);
}

ActionManager::ActionComplete ActionManager::Action::OnFinish() const {
    return IsFinished() ? nullptr : Find()->onFinish;
}

void ActionManager::Action::SetOnFinish(ActionComplete onFinish) const {
    if (InternalAction* action = Find()) action->onFinish = std::move(onFinish);
}

ActionManager::InternalAction* ActionManager::Action::Find() const {
    return _manager ? _manager->_actions.Find(_index, _id) : nullptr;
}

// A routine has no finish callback, so emptying its slot is all it takes.
bool ActionManager::Routine::Stop() {
    InternalRoutine* routine = Find();
    if (!routine) return false;
    _manager = nullptr;
    *routine = {};
    return true;
}

void ActionManager::Routine::EnsureRunning(ActionManager& manager, RoutineUpdate update) {
    if (IsFinished()) *this = manager.DoRoutine(std::move(update));
}

ActionManager::InternalRoutine* ActionManager::Routine::Find() const {
    return _manager ? _manager->_routines.Find(_index, _id) : nullptr;
}

ActionManager::Action ActionManager::DoTimedAction(float time, ActionUpdate updateProgress, ActionComplete onFinish,
                                                   Value data) {
    Action handle;
    handle._manager = this;
    handle._index = _actions.Add({.time = time,
                                  .updateProgress = std::move(updateProgress),
                                  .onFinish = std::move(onFinish),
                                  .data = std::move(data)});
    // No callback runs between `Add` and this line, so the last id is still this action's.
    handle._id = _actions.lastId;
    return handle;
}

ActionManager::Routine ActionManager::DoRoutine(RoutineUpdate updateProgress) {
    Routine handle;
    handle._manager = this;
    handle._index = _routines.Add({.updateProgress = std::move(updateProgress)});
    handle._id = _routines.lastId;
    return handle;
}

void ActionManager::Update(float deltaTime) {
    // Routines are surveyed after the actions have run, so a routine started by an action's
    // callback already advances in this update.
    if (Tick(_actions, deltaTime)) Tick(_routines, deltaTime);
}

void ActionManager::Update() {
    Update(Time::Delta());
}

void ActionManager::StopAllActions() {
    const Ref<ActionManager> alive = this;
    // The count is read anew each round, so actions that a finish callback appends are stopped
    // too.
    for (int index = 0; alive && index < _actions.Count(); ++index) Abort(_actions.entries[index]);
    if (!alive) return;
    _actions.Clear();
    _routines.Clear();
}

template <class Entry>
bool ActionManager::Tick(Slots<Entry>& slots, float deltaTime) {
    const Ref<ActionManager> alive = this;
    slots.Survey(_exists);
    for (std::size_t i = 0; alive && i < _exists.size(); ++i) {
        const int index = _exists[i];
        // Checked again, because an earlier callback may have freed the slot or shortened the
        // array. If one has refilled it, the new entry advances in this tick. The entry is looked
        // up by index each time, as adding can move the array.
        if (index < slots.Count() && slots.entries[index].id != 0) Advance(slots.entries[index], deltaTime);
    }
    return bool(alive);
}

void ActionManager::Advance(InternalAction& action, float deltaTime) {
    action.currentTime += deltaTime;
    if (!action.IsFinished()) return Report(action);
    // The local copy outlives anything the callbacks do to the array or the manager, and the slot
    // is already free for them to reuse.
    const InternalAction ended = std::exchange(action, {});
    // Reports exactly 1, even when the last step overshoots: 1.15 s of a 1 s action still gives 1.
    ended.updateProgress({1, ended.data});
    ended.onFinish(ended.data, true);
}

void ActionManager::Advance(InternalRoutine& routine, float deltaTime) {
    routine.currentTime += deltaTime;
    routine.updateProgress(routine.currentTime);
}

void ActionManager::Report(const InternalAction& action) {
    // 0.5 s into a 2 s action gives 0.25. A time of 0 or less gives 1 instead of a division by
    // zero.
    const float progress = action.time > 0 ? action.currentTime / action.time : 1;
    WithData(action.data, [&](const Value& data) { action.updateProgress({progress, data}); });
}

void ActionManager::Abort(InternalAction& action) {
    // Stopping sends no last progress, just the finish callback with false.
    const InternalAction stopped = std::exchange(action, {});
    stopped.onFinish(stopped.data, false);
}

}  // namespace Korvel
