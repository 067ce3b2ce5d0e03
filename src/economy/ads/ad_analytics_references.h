#pragma once

#include "economy/analytics/analytics_references.h"

namespace Korvel::Ads {

/// The remote values and event names of the ads: interstitial pacing, the rate-us prompt and the no-ads offer.
class AdAnalyticsReferences : public Telemetry::AnalyticsReferences {
public:
    using AnalyticsEvent = Telemetry::AnalyticsEvent;
    using IntRemoveVariable = Telemetry::IntRemoveVariable;
    using StringRemoteVariable = Telemetry::StringRemoteVariable;

    static void Describe(Fields<AdAnalyticsReferences>& fields);

    AnalyticsEvent levelStarted;
    AnalyticsEvent levelFailed;
    AnalyticsEvent levelCompleted;
    AnalyticsEvent noAdsSuccess;
    AnalyticsEvent NoAdsOfferClick;
    AnalyticsEvent NoAdsOfferSuccess;
    AnalyticsEvent NoAdsOfferNoThanks;

    // Read by the ad manager, then overridden by the three that follow.
    IntRemoveVariable InterstitialFirstIOS;
    IntRemoveVariable InterstitialFrequencyIOS;
    IntRemoveVariable InterstitialCooldownAfterSuccessfulRewardedIOS;
    IntRemoveVariable InterstitialPopupBonusMoneyIOS;
    IntRemoveVariable InterstitialFirstDRD;                            ///< Seconds of play before the first.
    IntRemoveVariable InterstitialFrequencyDRD;                        ///< Seconds between two.
    IntRemoveVariable InterstitialCooldownAfterSuccessfulRewardedDRD;  ///< Seconds without any after a rewarded.
    IntRemoveVariable InterstitialPopupBonusMoneyDRD;
    IntRemoveVariable RateUsFirst;
    IntRemoveVariable RateUsFrequency;
    IntRemoveVariable NoAdsOfferFirstAd;        ///< Interstitials before the first offer.
    IntRemoveVariable NoAdsOfferNoThanksDelay;  ///< Seconds before the offer can be declined.
    StringRemoteVariable NoAdsOfferRepeat;      ///< "true" or "false".
    IntRemoveVariable NoAdsOfferRepeatAdCount;  ///< Interstitials between repeated offers.

protected:
    void LinkRecords() override;
};

}  // namespace Korvel::Ads
