/*
 * Gives each service interface its accessor, which returns what the world holds or else provides
 * the local implementation there. A replacement that is to serve from the start must therefore be
 * provided before the first access.
 */
#include "engine/core/world.h"
#include "services/local/journal_services.h"
#include "services/local/json_remote_values.h"
#include "services/local/logging_store_review.h"
#include "services/local/no_ads.h"

namespace Korvel::Services {
namespace {

// `Local` is created only if the lookup finds nothing; later calls then find it in the world.
template <class Interface, class Local>
Interface& ProvidedOr() {
    if (Interface* provided = World::Find<Interface>()) return *provided;
    return World::Provide<Interface>(std::make_shared<Local>());
}

}  // namespace

IAnalytics& Analytics() {
    return ProvidedOr<IAnalytics, JournalAnalytics>();
}

IRemoteValues& RemoteValues() {
    return ProvidedOr<IRemoteValues, JsonRemoteValues>();
}

IAdFacade& Ads() {
    return ProvidedOr<IAdFacade, NoAds>();
}

ISocialEvents& Social() {
    return ProvidedOr<ISocialEvents, JournalSocialEvents>();
}

IAttribution& Attribution() {
    return ProvidedOr<IAttribution, JournalAttribution>();
}

IStoreReview& StoreReview() {
    return ProvidedOr<IStoreReview, LoggingStoreReview>();
}

}  // namespace Korvel::Services
