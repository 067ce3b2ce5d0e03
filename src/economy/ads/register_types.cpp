#include "economy/ads/register_types.h"

#include "economy/ads/abstract_ad_manager.h"
#include "economy/ads/ad_analytics_references.h"

namespace Korvel::Ads {

void RegisterAdTypes(TypeRegistry& types) {
    types.Add<AdAnalyticsReferences>("AdAnalyticsReferences")
        .Add<AdManagerNetworkA>("AdManagerNetworkA")
        .Add<AdManagerNetworkB>("AdManagerNetworkB");
}

}  // namespace Korvel::Ads
