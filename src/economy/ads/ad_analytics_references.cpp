/*
 * Names the ad events and remote values for the field system, and then ties them to the asset that
 * holds them. The tie is made at load: the base class's `OnLoaded` calls the virtual
 * `LinkRecords`, by which time the records must have their names, because `Link` skips an empty
 * one. After that an event can reach the context, and a remote value can reach the service,
 * through the asset.
 */
#include "economy/ads/ad_analytics_references.h"

namespace Korvel::Ads {

void AdAnalyticsReferences::Describe(Fields<AdAnalyticsReferences>& fields) {
    fields.Base<AnalyticsReferences>()
        .Add("levelStarted", &AdAnalyticsReferences::levelStarted)
        .Add("levelFailed", &AdAnalyticsReferences::levelFailed)
        .Add("levelCompleted", &AdAnalyticsReferences::levelCompleted)
        .Add("noAdsSuccess", &AdAnalyticsReferences::noAdsSuccess)
        .Add("NoAdsOfferClick", &AdAnalyticsReferences::NoAdsOfferClick)
        .Add("NoAdsOfferSuccess", &AdAnalyticsReferences::NoAdsOfferSuccess)
        .Add("NoAdsOfferNoThanks", &AdAnalyticsReferences::NoAdsOfferNoThanks)
        .Add("InterstitialFirstIOS", &AdAnalyticsReferences::InterstitialFirstIOS)
        .Add("InterstitialFrequencyIOS", &AdAnalyticsReferences::InterstitialFrequencyIOS)
        .Add("InterstitialCooldownAfterSuccessfulRewardedIOS",
             &AdAnalyticsReferences::InterstitialCooldownAfterSuccessfulRewardedIOS)
        .Add("InterstitialPopupBonusMoneyIOS", &AdAnalyticsReferences::InterstitialPopupBonusMoneyIOS)
        .Add("InterstitialFirstDRD", &AdAnalyticsReferences::InterstitialFirstDRD)
        .Add("InterstitialFrequencyDRD", &AdAnalyticsReferences::InterstitialFrequencyDRD)
        .Add("InterstitialCooldownAfterSuccessfulRewardedDRD",
             &AdAnalyticsReferences::InterstitialCooldownAfterSuccessfulRewardedDRD)
        .Add("InterstitialPopupBonusMoneyDRD", &AdAnalyticsReferences::InterstitialPopupBonusMoneyDRD)
        .Add("RateUsFirst", &AdAnalyticsReferences::RateUsFirst)
        .Add("RateUsFrequency", &AdAnalyticsReferences::RateUsFrequency)
        .Add("NoAdsOfferFirstAd", &AdAnalyticsReferences::NoAdsOfferFirstAd)
        .Add("NoAdsOfferNoThanksDelay", &AdAnalyticsReferences::NoAdsOfferNoThanksDelay)
        .Add("NoAdsOfferRepeat", &AdAnalyticsReferences::NoAdsOfferRepeat)
        .Add("NoAdsOfferRepeatAdCount", &AdAnalyticsReferences::NoAdsOfferRepeatAdCount);
}

// A record that is added to the class must also be added to one of these lists. Left out, and with
// no asset named in its own data, it stays without one: an event then fires nothing, and a remote
// value keeps giving its default.
void AdAnalyticsReferences::LinkRecords() {
    AnalyticsReferences::LinkRecords();
    for (AnalyticsEvent* event : {&levelStarted, &levelFailed, &levelCompleted, &noAdsSuccess, &NoAdsOfferClick,
                                  &NoAdsOfferSuccess, &NoAdsOfferNoThanks}) {
        Link(*event);
    }
    // A remote value is linked through its `name`, which holds both the key and the asset that its
    // reads check. Taking the address of that member also lets the int values and the one string
    // value share a loop.
    for (AnalyticsEvent* key :
         {&InterstitialFirstIOS.name, &InterstitialFrequencyIOS.name,
          &InterstitialCooldownAfterSuccessfulRewardedIOS.name, &InterstitialPopupBonusMoneyIOS.name,
          &InterstitialFirstDRD.name, &InterstitialFrequencyDRD.name,
          &InterstitialCooldownAfterSuccessfulRewardedDRD.name, &InterstitialPopupBonusMoneyDRD.name, &RateUsFirst.name,
          &RateUsFrequency.name, &NoAdsOfferFirstAd.name, &NoAdsOfferNoThanksDelay.name, &NoAdsOfferRepeat.name,
          &NoAdsOfferRepeatAdCount.name}) {
        Link(*key);
    }
}

}  // namespace Korvel::Ads
