#pragma once

#include "economy/ads/ad_analytics_references.h"

namespace Korvel::Shooter {

/// The game's analytics references: those of the ads, and the remote choice of level end.
class ZorvexAdAnalyticReferences final : public Ads::AdAnalyticsReferences {
public:
    static void Describe(Fields<ZorvexAdAnalyticReferences>& fields);

    /// 0 the default end, 1 classic, 2 classic with battery walls, 3 long classic with battery walls.
    IntRemoveVariable DefaultLevelEnd;

protected:
    void LinkRecords() override;
};

}  // namespace Korvel::Shooter
