#pragma once

#include "economy/analytics/ad_manager_interface.h"
#include "economy/analytics/analytics_references.h"
#include "frame/context/game_context.h"

namespace Korvel::Telemetry {

/// The game context that reports to the publisher's analytics and shows ads through the ad manager on its own object.
class GameContextWithAnalytics : public HyperCasualSetup::GameContext {
public:
    /// A menu that can stand before an interstitial, and lets it play when it closes.
    class IInterstitialPopup {
    public:
        virtual ~IInterstitialPopup() = default;
        virtual const Callback<void()>& CloseAction() const = 0;
        virtual void SetCloseAction(Callback<void()> action) = 0;
    };

    static void Describe(Fields<GameContextWithAnalytics>& fields);

    /// Turns each run of spaces into one "_"; other blanks stay.
    static std::string SanitizeWhitespace(std::string_view text);

    /// The references asset as a `T`, linked to this context. Throws without one of that kind.
    template <class T>
    T& GetAnalytics() {
        analyticsReferences->Context = this;
        return *analyticsReferences.Cast<T>();
    }

    const Ref<IAdManager>& AdManager() const { return adManager; }

    void ClaimReward(const std::string& eventName, Callback<void(ClaimResult)> onStateChanged) override;
    void ShowInterstitial(const std::string& eventName) override;
    void FireAnalyticsEvent(const std::string& eventName, const EventParameters& extraParams, int levelIndex) override;
    void FireMoneyTransaction(const std::string& eventName, float amount, const std::string& source) override;

    Ref<AnalyticsReferences> analyticsReferences;
    int interstitialExtraMenuIndex = -1;  ///< Of the popup among the menu stack's extra menus; negative is none.

protected:
    void OnCreate() override;

private:
    /// Number 0 before any level has a place.
    int LevelNumber(int levelIndex) const;
    std::string LastLevelName() const;

    Ref<IAdManager> adManager;
};

}  // namespace Korvel::Telemetry
