#pragma once

#include <memory>
#include <optional>

#include "engine/scene/behaviour.h"
#include "foundation/scheduling/routine_manager.h"
#include "frame/forward.h"
#include "services/store_review.h"

namespace Korvel::Telemetry {
class GameContextWithAnalytics;
}

namespace Korvel::Ads {

/// Asks the store's review prompt to appear after a remotely set amount of play, and again at a remotely set
/// interval. By default a due prompt waits for the next level to be created, so that it never interrupts one.
class RateUsManager : public Behaviour {
public:
    /// The platform's prompt.
    class RateUsImpl {
    public:
        virtual ~RateUsImpl() = default;
        virtual void ShowPrompt() = 0;
    };

    /// Asks the store for a review ticket, then launches the review with it. Errors are logged and dropped.
    class RateUsAndroidImpl final : public RateUsImpl {
    public:
        explicit RateUsAndroidImpl(RateUsManager& runner) : _runner(runner) {}
        void ShowPrompt() override;

    private:
        void TicketReceived(Services::ReviewError error, Services::ReviewTicket ticket);
        void Launched(Services::ReviewError error);

        Ref<RateUsManager> _runner;
        Services::IStoreReview* _reviewManager = &Services::StoreReview();
        std::optional<Services::ReviewTicket> _playReviewInfo;
    };

    /// Only logs.
    class RateUsNoOpImpl final : public RateUsImpl {
    public:
        void ShowPrompt() override;
    };

    static void Describe(Fields<RateUsManager>& fields);

    /// Seconds of counted play.
    float Clock() const { return _clock; }
    float NextPrompt() const { return _nextPrompt; }
    bool WillItBeShown() const { return _willItBeShown; }

    bool levelBased = true;

protected:
    void OnCreate() override;

private:
    void Start(HyperCasualSetup::FlowController& flow);
    void Tick(float progress, const Value& data);
    void LevelCreated(HyperCasualSetup::FlowController& flow, HyperCasualSetup::BaseLevelPlayer& player);

    int _inception = 0;
    int _delta = 0;
    float _nextPrompt = 0;
    float _clock = 0;
    Ref<Telemetry::GameContextWithAnalytics> _context;
    bool _willItBeShown = false;
    std::unique_ptr<RateUsImpl> _rateUs;
};

}  // namespace Korvel::Ads
