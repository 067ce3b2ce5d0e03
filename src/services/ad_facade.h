#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"

namespace Korvel::Services {

enum class RewardedVideoResult { Failed, Skipped, Finished };

/// The publisher's front to the ad networks.
class IAdFacade : public Object {
public:
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadInterstitial() = 0;
    /// Whether the facade's own pacing allows an interstitial, `realTime` seconds after start-up.
    virtual bool IsInterstitialTimerReady(float realTime) const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadBanner(bool showWhenLoaded) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    /// Called once for each rewarded video, when it ends.
    Callback<void(RewardedVideoResult)> onRewardedResult;
};

/// The one that the world was provided with, or else the local one, which has no ads.
IAdFacade& Ads();

}  // namespace Korvel::Services
