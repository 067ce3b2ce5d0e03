#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/core/function_ref.h"

namespace Korvel {
class AsyncOperationGroup;
class RoutineManager;
}  // namespace Korvel

namespace Korvel::Core {

/// Waits for the one load of a level player, and reports its end once, at the next tick of a scheduler.
class LoadingModule final : public Object {
public:
    using AddLoads = FunctionRef<void(const std::shared_ptr<AsyncOperationGroup>&)>;

    /// False, doing nothing, when it has been started before.
    bool StartLoading(RoutineManager& scheduler, AddLoads addLoads, Callback<void(bool succeeded)> onLoad);

private:
    void PreLoaded();
    void Loaded(bool completed);

    std::shared_ptr<AsyncOperationGroup> _loadingOperation;
    Ref<RoutineManager> _scheduler;
    Callback<void(bool succeeded)> _onLoad;
};

}  // namespace Korvel::Core
