/*
 * Registers the review prompt's manager, the one rating component added here.
 */
#include "economy/rating/register_types.h"

#include "economy/rating/rate_us_manager.h"

namespace Korvel::Ads {

void RegisterRatingTypes(TypeRegistry& types) {
    types.Add<RateUsManager>("RateUsManager");
}

}  // namespace Korvel::Ads
