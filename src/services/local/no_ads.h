#pragma once

#include "services/ad_facade.h"

namespace Korvel::Services {

/// The facade of a build without an ad network: nothing is ever available.
class NoAds final : public IAdFacade {
public:
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo() override { onRewardedResult(RewardedVideoResult::Failed); }

    void LoadInterstitial() override {}
    bool IsInterstitialTimerReady(float) const override { return false; }
    void ShowInterstitial() override {}

    void LoadBanner(bool) override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
};

}  // namespace Korvel::Services
