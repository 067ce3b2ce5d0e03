#pragma once

#include <vector>

#include "economy/analytics/game_context_with_analytics.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/ui_item.h"

namespace Korvel::Ads {

/// Stands before an interstitial: shows a money amount and a continue button, and lets the ad play once it closes.
class InterstitialPopup : public Korvel::UI::BaseMenu, public Telemetry::GameContextWithAnalytics::IInterstitialPopup {
public:
    /// Hears the continue button before the popup closes; a game adds one to pay out the money shown.
    class IInterstitialPopupOnCloseReacter : public Behaviour {
    public:
        virtual void OnContinueButtonClick(InterstitialPopup& popup) = 0;
    };

    static void Describe(Fields<InterstitialPopup>& fields);

    void Prepare() override;
    void OnButtonClick(Korvel::UI::UIItem& item, int index);
    /// Centres the amount and the coin icon together on the money holder.
    void CorrectlyPositionMoneyTextAndIcon();

    const Callback<void()>& CloseAction() const override { return _closeAction; }
    void SetCloseAction(Callback<void()> action) override { _closeAction = std::move(action); }
    bool PauseGameOnDisplay() const { return pauseGameOnDisplay; }
    bool ResumeGameOnClose() const { return resumeGameOnClose; }
    int Money() const { return _money; }
    const Ref<Telemetry::GameContextWithAnalytics>& Context() const { return _context; }

    std::vector<Ref<IInterstitialPopupOnCloseReacter>> interstitialPopupOnCloseReacters;
    bool pauseGameOnDisplay = false;
    bool resumeGameOnClose = false;
    Ref<Korvel::UI::UIItem> buttonParent;  ///< Its first button continues.
    Ref<Korvel::UI::UIItem> moneyParent;   ///< Its first text is the amount, its first image the coin.
    int _money = 0;                        ///< Only shown: the popup grants nothing.

private:
    Ref<Telemetry::GameContextWithAnalytics> _context;
    Callback<void()> _closeAction;
};

}  // namespace Korvel::Ads
