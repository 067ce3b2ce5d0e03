#pragma once

#include "frame/context/remote_config.h"
#include "frame/progress/game_progress.h"
#include "level/context/base_game_context.h"

namespace Korvel::HyperCasualSetup {

enum class ClaimResult { Claimed, Failed, Canceled };

/// Shows the progress of start-up.
class ILoadingHandler {
public:
    virtual ~ILoadingHandler() = default;
    /// The group has not been started yet.
    virtual void HandleLoading(AsyncOperationGroup& operationGroup) = 0;
};

/// The root object of a casual game: adds the flow controller, remote values, and the hooks through which the game asks
/// for ads and reports events.
class AGameContext : public Core::BaseGameContextOf<GameProgress<LevelResult>> {
public:
    using ClaimResult = HyperCasualSetup::ClaimResult;
    using DummyRemoteConfig = HyperCasualSetup::DummyRemoteConfig;
    using ILoadingHandler = HyperCasualSetup::ILoadingHandler;
    using IRemoteConfig = HyperCasualSetup::IRemoteConfig;
    using EventParameters = OrderedMap<std::string, std::string>;

    enum class GarbageCollectionMode { Disabled, Enabled, Manual };

    static void Describe(Fields<AGameContext>& fields);

    /// The modified level set while there is one, else the authored one.
    Ref<Core::ALevelSet> GetLevelData() const override;

    /// There from the context's creation on.
    GameProgress<LevelResult>& GameProgressValue() const { return *GetGameProgress().ValueUnsafe(); }
    /// Asks for the progress to be written, now or when the save cooldown ends.
    void RequestSave() const { GetBaseGameProgress().SaveValue(); }

    /// Absent until the game starts.
    const Ref<FlowController>& GetMenuManager() const { return _flowController; }
    void SetMenuManager(Ref<FlowController> menuManager) { _flowController = std::move(menuManager); }
    /// Calls back now if the game has started, else right after it has.
    void GetMenuManagerSafe(const Callback<void(FlowController&)>& menuListener);

    /// Gives every default until another source is set, and again once that one is gone.
    const IRemoteConfig& RemoteConfig() const;
    void SetRemoteConfig(Ref<IRemoteConfig> remoteConfig) { _remoteConfig = std::move(remoteConfig); }

    /// Asks for a rewarded ad. An override calls back exactly once, never inside this call, and also while the game is
    /// paused. Without ads the claim fails after a moment.
    virtual void ClaimReward(const std::string& eventName, Callback<void(ClaimResult)> onStateChanged);
    virtual void ShowInterstitial(const std::string& /*eventName*/) {}
    virtual void FireAnalyticsEvent(const std::string& /*eventName*/, const EventParameters& /*extraParams*/,
                                    int /*levelIndex*/) {}
    /// Comes after the balance has changed; spending is a negative amount.
    virtual void FireMoneyTransaction(const std::string& /*eventName*/, float /*amount*/,
                                      const std::string& /*source*/) {}

    Ref<ILoadingHandler> initialLoadingHandler;
    int targetFps = 120;
    bool bypassLevelUnlocking = false;  ///< Every level counts as unlocked.

    // Kept with the scene for tools and for hosts that have such settings; the game doesn't read them.
    bool iOSHideHomeButton = true;
    bool ignoreAssetMarkingsForEditor = true;
    GarbageCollectionMode garbageCollectionMode = GarbageCollectionMode::Enabled;

protected:
    void OnCreate() override;
    void StartLoading(AsyncOperationGroup& group) override;
    void StartGame(AsyncOperationGroup& group) override;

    Ref<Core::ALevelSet> _modifiedLevelSet;

private:
    DummyRemoteConfig _dummyRemoteConfig;
    Ref<IRemoteConfig> _remoteConfig;
    Ref<FlowController> _flowController;
};

}  // namespace Korvel::HyperCasualSetup
