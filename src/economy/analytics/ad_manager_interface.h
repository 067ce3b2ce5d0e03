#pragma once

#include <string>

#include "engine/core/callback.h"

namespace Korvel::Telemetry {

enum class RewardedResult { Failed = 0, Skipped = 1, Finished = 2 };
enum class InterstitialState { Opened = 0, Closed = 1, NotEvenShown = 2 };

/// What the game context asks of the ads.
class IAdManager {
public:
    virtual ~IAdManager() = default;

    /// False once the player has bought the removal of ads.
    virtual bool IsAdsActive() const = 0;
    virtual void SetAdsActive(bool active) = 0;
    virtual bool IsBannerAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowInterstitial(Callback<void(InterstitialState)> onInterstitialStateChange,
                                  const std::string& eventName) = 0;
    /// False, calling nothing, when no video can be shown. Otherwise `onRewardedAdFinish` follows once.
    virtual bool ShowRewarded(Callback<void()> onRewardedAdStart, Callback<void(RewardedResult)> onRewardedAdFinish,
                              const std::string& eventName) = 0;
};

/// Whether the game runs inside an authoring tool, where reports stay local. Reach it by `World::Get<RunMode>()`.
struct RunMode {
    bool editor = false;
};

}  // namespace Korvel::Telemetry
