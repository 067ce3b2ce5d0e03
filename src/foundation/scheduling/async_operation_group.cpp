/*
 * Counts the completion reports of the added operations and raises the group's own event once it
 * has been started and the count equals the number of operations. Adding and starting may come in
 * either order, because a report and the start both end in the same check. Destroying readies the
 * group for a new batch.
 */
#include "foundation/scheduling/async_operation_group.h"

#include <fmt/format.h>

namespace Korvel {

std::shared_ptr<AsyncOperationGroup> AsyncOperationGroup::New() {
    return std::shared_ptr<AsyncOperationGroup>(new AsyncOperationGroup());
}

void AsyncOperationGroup::Add(const AsyncOperation& operation) {
    operation.OnCompleted(Bind(this, [this, generation = _generation](const AsyncOperation& finished) {
        // An operation added before the last `Destroy` still reports here, but with an older
        // generation. Counting it would complete the new batch too early.
        if (generation == _generation) Count(finished);
    }));
    _operations.push_back(operation);
}

void AsyncOperationGroup::Start() {
    _started = true;
    CompleteIfDone();
}

void AsyncOperationGroup::Destroy() {
    ++_generation;
    _completedCount = 0;
    _started = false;
    _failed = false;
    _operations.clear();
}

float AsyncOperationGroup::Progress() const {
    if (!_started) return 0;
    if (_operations.empty()) return 1;
    float sum = 0;
    for (const AsyncOperation& operation : _operations) sum += operation.PercentComplete();
    return sum / static_cast<float>(_operations.size());
}

std::string AsyncOperationGroup::ToString() const {
    return fmt::format("Korvel.AsyncOperationGroup: {}", OperationCount());
}

void AsyncOperationGroup::Count(const AsyncOperation& finished) {
    ++_completedCount;
    if (finished.Status() == OperationStatus::Failed) {
        _failed = true;
        _exception = finished.Error();
    }
    CompleteIfDone();
}

void AsyncOperationGroup::CompleteIfDone() {
    // Reports that arrive before the start are only counted, and `Start` repeats this check. An
    // empty group passes it with 0 equal to 0.
    if (!_started || _completedCount != OperationCount()) return;
    _status = _failed ? OperationStatus::Failed : OperationStatus::Succeeded;
    // A subscriber may let go of the group.
    const auto keepAlive = shared_from_this();
    OnCompleted(*this);
}

}  // namespace Korvel
