/*
 * Two scene behaviours report to outside services. One waits for the menu flow, listens for the
 * level players it creates and sends the attribution tokens listed for the starting level's
 * number; it also sends a purchase with its price when asked. The other starts the social SDK on
 * creation and reports an activation then and on each resume, starting the SDK first when it isn't
 * ready.
 */
#include "economy/analytics/attribution_helper.h"

#include "economy/analytics/game_context_with_analytics.h"
#include "frame/flow/menu_manager.h"
#include "services/attribution.h"
#include "services/social_events.h"

namespace Korvel::Telemetry {

void AttributionHelper::AttributionEvent::Describe(Fields<AttributionEvent>& fields) {
    fields.Add("number", &AttributionEvent::number).Add("event", &AttributionEvent::event);
}

void AttributionHelper::Describe(Fields<AttributionHelper>& fields) {
    fields.Add("gameContext", &AttributionHelper::gameContext)
        .Add("autoFireOnLevels", &AttributionHelper::autoFireOnLevels)
        .Add("events", &AttributionHelper::events);
}

void AttributionHelper::OnCreate() {
    // Without the flag or the context nothing is subscribed, and level tokens go out only through
    // direct calls of TryFireEventFor.
    if (!autoFireOnLevels || !gameContext) return;
    gameContext->GetMenuManagerSafe(Bind(this, [this](HyperCasualSetup::FlowController& flow) {
        flow.onPlayerCreated +=
            Bind(this, [this](HyperCasualSetup::FlowController& created, auto&) { OnPlayerCreated(created); });
    }));
}

void AttributionHelper::OnPlayerCreated(HyperCasualSetup::FlowController& flow) {
    // The level that starts is the one opened last.
    int index = 0;
    // The index counts from 0 and the entries from 1, so a last opened index of 4 sends the
    // entries numbered 5. When no index is found, nothing is sent.
    if (flow.TryGetLastOpenedLinearIndex(index)) TryFireEventFor(index + 1);
}

void AttributionHelper::TryFireEventFor(int number) const {
    for (const AttributionEvent& entry : events) {
        if (entry.number == number) Services::Attribution().Track({.token = entry.event});
    }
}

void AttributionHelper::FireNoAdsPurchaseEvent(double price, const std::string& currencyCode,
                                               const std::string& event) const {
    Services::Attribution().Track({.token = event, .revenue = Services::Revenue{price, currencyCode}});
}

void SocialSdkInitializer::OnCreate() {
    // It stays for the whole run, so that every return to the app is reported.
    GetSceneObject().KeepAcrossScenes();
    Services::ISocialEvents& social = Services::Social();
    if (social.IsInitialized()) return social.ActivateApp();
    social.Initialize(Bind(this, [] {
        Services::Social().ActivateApp();
        Services::Social().EnableAdvertiserTracking();
    }));
}

void SocialSdkInitializer::OnApplicationPause(bool paused) {
    // The call comes for both directions; only the return to the app is reported.
    if (paused) return;
    Services::ISocialEvents& social = Services::Social();
    if (social.IsInitialized()) return social.ActivateApp();
    social.Initialize(Bind(this, [] { Services::Social().ActivateApp(); }));
}

}  // namespace Korvel::Telemetry
