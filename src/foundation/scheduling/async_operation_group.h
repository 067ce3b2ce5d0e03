#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/async_operation.h"
#include "engine/core/event.h"

namespace Korvel {

/// Waits for several asset operations at once. A failure doesn't stop the others; it fails the group when all are done.
/// Whoever waits for the group must keep it alive.
class AsyncOperationGroup final : public Object, public std::enable_shared_from_this<AsyncOperationGroup> {
public:
    static std::shared_ptr<AsyncOperationGroup> New();

    /// May be called after `Start`, and even after completion: the group then completes again.
    void Add(const AsyncOperation& operation);
    /// A group with nothing left to wait for completes inside this call.
    void Start();
    void Execute() { Start(); }
    /// Forgets the operations and the start; the status, the last error and the subscribers stay.
    void Destroy();

    OperationStatus Status() const { return _status; }
    /// The error of the last operation that failed; empty if none did.
    const std::string& Exception() const { return _exception; }
    /// The mean progress of the operations; 0 before the start.
    float Progress() const;
    int OperationCount() const { return static_cast<int>(_operations.size()); }
    const AsyncOperation& GetOperation(int index) const { return _operations.at(static_cast<std::size_t>(index)); }
    std::string ToString() const;

    Event<AsyncOperationGroup&> OnCompleted;

private:
    AsyncOperationGroup() = default;

    void Count(const AsyncOperation& finished);
    void CompleteIfDone();

    int _completedCount = 0;
    bool _started = false;
    bool _failed = false;
    int _generation = 0;  ///< Tells the reports of operations added before `Destroy` apart.
    std::vector<AsyncOperation> _operations;
    OperationStatus _status = OperationStatus::None;
    std::string _exception;
};

}  // namespace Korvel
