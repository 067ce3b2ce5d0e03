/*
 * Fills in and runs the menu that comes before an interstitial. `Prepare` writes the amount, hooks
 * up the button and may stop the game's time. The click then tells the reacters, pops the menu,
 * may restore time, and at the end runs the close action, which has to be set before the click to
 * have an effect.
 */
#include "economy/ads/interstitial_popup.h"

#include "economy/ads/ad_analytics_references.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::Ads {

using Korvel::UI::Image;
using Korvel::UI::RectTransform;
using Korvel::UI::Text;

void InterstitialPopup::Describe(Fields<InterstitialPopup>& fields) {
    fields.Base<BaseMenu>()
        .Add("interstitialPopupOnCloseReacters", &InterstitialPopup::interstitialPopupOnCloseReacters)
        .Add("pauseGameOnDisplay", &InterstitialPopup::pauseGameOnDisplay)
        .Add("resumeGameOnClose", &InterstitialPopup::resumeGameOnClose)
        .Add("buttonParent", &InterstitialPopup::buttonParent)
        .Add("moneyParent", &InterstitialPopup::moneyParent)
        .Add("_money", &InterstitialPopup::_money);
}

void InterstitialPopup::Prepare() {
    BaseMenu::Prepare();
    _context = HyperCasualSetup::FlowController::Of(*this).Context().Cast<Telemetry::GameContextWithAnalytics>();
    _context->GetAnalytics<AdAnalyticsReferences>();
    if (moneyParent) {
        moneyParent->SetText(0, std::to_string(_money));
        CorrectlyPositionMoneyTextAndIcon();
    }
    if (buttonParent && !buttonParent->buttons.empty()) {
        buttonParent->buttons[0].OnClick.SubscribeOnce(Bind(this, &InterstitialPopup::OnButtonClick));
    }
    // The two flags are independent: with the pause set and the resume unset, closing the popup
    // leaves the time scale at 0 for other code to raise.
    if (pauseGameOnDisplay) Time::SetScale(0);
}

// Needs a money holder, which `Prepare` checks, and runs after the amount is written, because the
// label's offset comes from the width of its current text.
void InterstitialPopup::CorrectlyPositionMoneyTextAndIcon() {
    const Ref<Text> text = moneyParent->TryGetText(0);
    const Ref<Image> icon = moneyParent->TryGetImage(0);
    if (!text || !icon) return;
    Transform& holder = moneyParent->GetTransform();
    Transform& label = text->GetTransform();
    Transform& coin = icon->GetTransform();

    const Vector3 holderAt = holder.LocalPosition();
    holder.SetLocalPosition({-(label.LocalPosition().x + coin.LocalPosition().x), holderAt.y, 0});
    const Vector3 labelAt = label.LocalPosition();
    // The label goes left by half its text width and the coin right by half its own. With a text
    // 120 wide and a coin 40 wide they land at -60 and 20, so with centred pivots they span -120
    // to 0 and 0 to 40, and meet at the holder's origin.
    label.SetLocalPosition({-0.5f * text->PreferredSize(0), labelAt.y, labelAt.z});
    const Vector3 coinAt = coin.LocalPosition();
    coin.SetLocalPosition({0.5f * RectTransform::Of(*icon).Size().x, coinAt.y, coinAt.z});
}

void InterstitialPopup::OnButtonClick(Korvel::UI::UIItem& /*item*/, int /*index*/) {
    // The reacters run before the pop, so they can still read the amount from an open popup. Empty
    // entries in the list are skipped.
    for (const Ref<IInterstitialPopupOnCloseReacter>& reacter : interstitialPopupOnCloseReacters) {
        if (reacter) reacter->OnContinueButtonClick(*this);
    }
    GetMenuManager()->PopMenuControlled(this);
    // Time is restored to 1, not to the scale it had before, and ahead of the close action, so
    // that action doesn't start in a paused game.
    if (resumeGameOnClose) Time::SetScale(1);
    if (_closeAction) _closeAction();
}

}  // namespace Korvel::Ads
