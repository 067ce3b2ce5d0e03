#include "level/player/loading_module.h"

#include "foundation/scheduling/async_operation_group.h"
#include "foundation/scheduling/routine_manager.h"

namespace Korvel::Core {

bool LoadingModule::StartLoading(RoutineManager& scheduler, AddLoads addLoads, Callback<void(bool)> onLoad) {
    if (_loadingOperation) return false;
    _loadingOperation = AsyncOperationGroup::New();
    addLoads(_loadingOperation);
    _scheduler = scheduler;
    _onLoad = std::move(onLoad);
    _loadingOperation->OnCompleted += Bind(this, &LoadingModule::PreLoaded);
    _loadingOperation->Start();
    return true;
}

void LoadingModule::PreLoaded() {
    // The group completes again whenever a component adds to it later; that is no longer news.
    if (_onLoad) _scheduler->DoAction(Bind(this, &LoadingModule::Loaded));
}

void LoadingModule::Loaded(bool completed) {
    if (completed) Take(_onLoad)(_loadingOperation->Status() == OperationStatus::Succeeded);
}

}  // namespace Korvel::Core
