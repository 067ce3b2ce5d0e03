/*
 * Adds the casual game's steps to the base context's life cycle. Creation applies the frame rate,
 * loading lets an optional handler see the group of operations, and the start takes the flow
 * controller out of that group. Level data and remote values each come from a replaceable source
 * with a fallback behind it.
 */
#include "frame/context/a_game_context.h"

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "foundation/scheduling/async_operation_group.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup {
namespace {

constexpr float RefusedClaimSeconds = 0.3f;

Task RefuseClaim(Callback<void(ClaimResult)> onStateChanged) {
    // Waits in real time, so the answer also comes while the game is paused, and comes after
    // ClaimReward has returned.
    co_await Wait::RealSeconds(RefusedClaimSeconds);
    onStateChanged(ClaimResult::Failed);
}

}  // namespace

void AGameContext::Describe(Fields<AGameContext>& fields) {
    fields.Base<BaseGameContext>()
        .Add("iOSHideHomeButton", &AGameContext::iOSHideHomeButton)
        .Add("initialLoadingHandler", &AGameContext::initialLoadingHandler)
        .Add("ignoreAssetMarkingsForEditor", &AGameContext::ignoreAssetMarkingsForEditor)
        .Add("targetFps", &AGameContext::targetFps)
        .Add("garbageCollectionMode", &AGameContext::garbageCollectionMode)
        .Add("bypassLevelUnlocking", &AGameContext::bypassLevelUnlocking);
}

Ref<Core::ALevelSet> AGameContext::GetLevelData() const {
    return _modifiedLevelSet ? _modifiedLevelSet : BaseGameContext::GetLevelData();
}

void AGameContext::GetMenuManagerSafe(const Callback<void(FlowController&)>& menuListener) {
    // The listener is copied into the callback, since the caller's reference may be gone by the
    // time the game starts.
    NotifyOnGameStart(Bind(this, [this, menuListener] { menuListener(*_flowController); }));
}

const IRemoteConfig& AGameContext::RemoteConfig() const {
    if (_remoteConfig) return *_remoteConfig;
    return _dummyRemoteConfig;
}

void AGameContext::ClaimReward(const std::string& /*eventName*/, Callback<void(ClaimResult)> onStateChanged) {
    StartCoroutine(RefuseClaim(std::move(onStateChanged)));
}

void AGameContext::OnCreate() {
    BaseGameContext::OnCreate();
    // Read once here; this class doesn't pass on later changes of targetFps.
    World::Get<Application>().targetFrameRate = targetFps;
}

void AGameContext::StartLoading(AsyncOperationGroup& group) {
    BaseGameContext::StartLoading(group);
    if (initialLoadingHandler) initialLoadingHandler->HandleLoading(group);
}

void AGameContext::StartGame(AsyncOperationGroup& group) {
    // The first operation in the group must be the one that yields the flow controller. It is
    // taken before the base start, so that whatever runs from there finds it.
    _flowController = group.GetOperation(0).Result<FlowController>();
    BaseGameContext::StartGame(group);
}

}  // namespace Korvel::HyperCasualSetup
