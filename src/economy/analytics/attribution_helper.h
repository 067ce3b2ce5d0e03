#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "frame/forward.h"

namespace Korvel::Telemetry {

class GameContextWithAnalytics;

/// Tells the install-attribution service when the player reaches the levels that it lists.
class AttributionHelper : public Behaviour {
public:
    struct AttributionEvent {
        static void Describe(Fields<AttributionEvent>& fields);

        int number = 0;     ///< A level, counted from 1.
        std::string event;  ///< The service's token for it.
    };

    static void Describe(Fields<AttributionHelper>& fields);

    /// Every entry of that number, each time.
    void TryFireEventFor(int number) const;
    void FireNoAdsPurchaseEvent(double price, const std::string& currencyCode, const std::string& event) const;

    Ref<GameContextWithAnalytics> gameContext;
    bool autoFireOnLevels = true;
    std::vector<AttributionEvent> events;

protected:
    void OnCreate() override;

private:
    void OnPlayerCreated(HyperCasualSetup::FlowController& flow);
};

/// Starts the social network's events, and tells it each time the app comes back.
class SocialSdkInitializer : public Behaviour {
public:
    static void Describe(Fields<SocialSdkInitializer>&) {}

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Korvel::Telemetry
