#pragma once

#include "economy/analytics/game_context_with_analytics.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/ui_item.h"

namespace Korvel::Ads {

class AdAnalyticsReferences;
class NoAdsHandler;

/// Offers the removal of ads. The price button only reports the click; "no thanks" shows after a remote delay.
class NoAdsPopup : public Korvel::UI::BaseMenu {
public:
    static constexpr std::string_view PriceText = "sana bedava 😘";

    static void Describe(Fields<NoAdsPopup>& fields);

    /// Unlike other menus it runs no extensions.
    void Prepare() override;
    void OnPriceButtonClick(Korvel::UI::UIItem& item, int index);
    void OnNoThanksButtonClick(Korvel::UI::UIItem& item, int index);

    Ref<Korvel::UI::UIItem> rewardedButtonParent;  ///< The price button and its text.
    Ref<Korvel::UI::UIItem> noThanksButtonParent;
    Ref<Telemetry::GameContextWithAnalytics> context;
    Ref<AdAnalyticsReferences> analytics;
    Ref<NoAdsHandler> handler;

private:
    void SetButtonsInteractable(bool interactable) const;
};

/// Counts the interstitials that the player sat through, and offers the removal of ads after a remote number of them.
class NoAdsPopupHandler : public Behaviour {
public:
    static void Describe(Fields<NoAdsPopupHandler>& fields);

    /// Starts the count again and pushes the offer, once the flow has started. While the menu stack is busy with
    /// another transition, the offer waits for the first frame at which the stack takes it.
    void SpawnPopup();
    int AdsSinceLastPopup() const { return numAdsSinceLastPopup; }
    bool FirstPopupShown() const { return firstPopupShown; }
    const Ref<NoAdsPopup>& Instance() const { return _noAdsPopupInstance; }

    Ref<NoAdsPopup> noAdsPopup;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void OnInterstitialDismissed();
    void TryPushOffer();

    Ref<NoAdsPopup> _noAdsPopupInstance;
    Ref<Telemetry::GameContextWithAnalytics> context;
    Ref<AdAnalyticsReferences> analytics;
    int numAdsSinceLastPopup = 0;
    bool firstPopupShown = false;
    Ref<HyperCasualSetup::FlowController> _waitingFlow;  ///< Set while an offer waits for the stack.
};

/// Answers whether the player has removed the ads.
class NoAdsHandler : public Behaviour {
public:
    static void Describe(Fields<NoAdsHandler>& fields);

    /// The one on the context's object, if any.
    static Ref<NoAdsHandler> Get(const HyperCasualSetup::AGameContext& ctx);
    /// False without an ad manager.
    bool IsNoAdsOwned() const;
    const Ref<Telemetry::GameContextWithAnalytics>& Context() const { return context; }

    Ref<Telemetry::GameContextWithAnalytics> context;
};

}  // namespace Korvel::Ads
