/*
 * Gathers the registration of the whole economy into one call, which passes the same registry to
 * the frame and then to each feature in turn.
 */
#include "economy/register_types.h"

#include "economy/ads/register_types.h"
#include "economy/analytics/register_types.h"
#include "economy/boxes/register_types.h"
#include "economy/challenges/register_types.h"
#include "economy/energy/register_types.h"
#include "economy/gifts/register_types.h"
#include "economy/intro/register_types.h"
#include "economy/market/register_types.h"
#include "economy/rating/register_types.h"
#include "economy/shop/register_types.h"
#include "economy/upgrades/register_types.h"
#include "frame/register_types.h"

namespace Korvel {

void RegisterEconomyTypes(TypeRegistry& types) {
    // The frame goes first, as the features build on its classes; the shop's menu, for one,
    // derives from BaseMenu.
    RegisterFrameTypes(types);
    HyperCasualSetup::RegisterUpgradeTypes(types);
    Telemetry::RegisterTelemetryTypes(types);
    Ads::RegisterAdTypes(types);
    // Features are listed by hand: a new one needs its own call here, or its types stay out of the
    // registry.
    HyperCasualSetup::UI::CategorizedMarket::RegisterMarketTypes(types);
    HyperCasualSetup::LevelEnergySystem::RegisterEnergyTypes(types);
    HyperCasualSetup::UI::FlatShop::RegisterShopTypes(types);
    HyperCasualSetup::UI::RegisterGiftTypes(types);
    HyperCasualSetup::UI::ChallengeSystem::RegisterChallengeTypes(types);
    HyperCasualSetup::BoxOpening::RegisterBoxTypes(types);
    Ads::RegisterRatingTypes(types);
    HyperCasualSetup::RegisterIntroTypes(types);
}

}  // namespace Korvel
