/*
 * Registers the analytics behaviours, the references asset and the remote value component under
 * their own type names, in one chain of calls on the registry.
 */
#include "economy/analytics/register_types.h"

#include "economy/analytics/attribution_helper.h"
#include "economy/analytics/game_context_remote_support.h"
#include "economy/analytics/game_context_with_analytics.h"
#include "economy/analytics/remote_config_component.h"

namespace Korvel::Telemetry {

void RegisterTelemetryTypes(TypeRegistry& types) {
    // RemoteConfigComponent is the definition type built around RemoteConfigComponentData, not the
    // data class itself.
    types.Add<GameContextWithAnalytics>("GameContextWithAnalytics")
        .Add<GameContextRemoteSupport>("GameContextRemoteSupport")
        .Add<AnalyticsReferences>("AnalyticsReferences")
        .Add<RemoteConfigComponent>("RemoteConfigComponent")
        .Add<AttributionHelper>("AttributionHelper")
        .Add<SocialSdkInitializer>("SocialSdkInitializer");
}

}  // namespace Korvel::Telemetry
