/*
 * Enters the ad managers, the references asset, the popups and their handlers in the type
 * registry, each under a string equal to its class name, in one chain of calls on the registry
 * passed in.
 */
#include "economy/ads/register_types.h"

#include "economy/ads/abstract_ad_manager.h"
#include "economy/ads/ad_analytics_references.h"
#include "economy/ads/interstitial_popup.h"
#include "economy/ads/no_ads_popup.h"

namespace Korvel::Ads {

void RegisterAdTypes(TypeRegistry& types) {
    types.Add<AdAnalyticsReferences>("AdAnalyticsReferences")
        .Add<AdManagerNetworkA>("AdManagerNetworkA")
        .Add<AdManagerNetworkB>("AdManagerNetworkB")
        .Add<InterstitialPopup>("InterstitialPopup")
        .Add<NoAdsPopup>("NoAdsPopup")
        .Add<NoAdsPopupHandler>("NoAdsPopupHandler")
        .Add<NoAdsHandler>("NoAdsHandler");
}

}  // namespace Korvel::Ads
