/*
 * Adds the choice of level end to the inherited fields and linked records, each time after the
 * base class's own part.
 */
#include "game/shooter/level_end/zorvex_ad_analytic_references.h"

namespace Korvel::Shooter {

void ZorvexAdAnalyticReferences::Describe(Fields<ZorvexAdAnalyticReferences>& fields) {
    fields.Base<AdAnalyticsReferences>().Add("DefaultLevelEnd", &ZorvexAdAnalyticReferences::DefaultLevelEnd);
}

void ZorvexAdAnalyticReferences::LinkRecords() {
    AdAnalyticsReferences::LinkRecords();
    Link(DefaultLevelEnd.name);
}

}  // namespace Korvel::Shooter
