/*
 * Counts dismissed interstitials and puts up an offer to remove ads when the count meets a remote
 * target. The handler makes one popup instance and uses it for every offer. A request waits first
 * for the flow and then for the menu stack, with `_waitingFlow` marking it as pending and each
 * frame trying again. The popup resets its own buttons whenever it is prepared, and reports the
 * player's choice as events.
 */
#include "economy/ads/no_ads_popup.h"

#include "economy/ads/abstract_ad_manager.h"
#include "economy/ads/ad_analytics_references.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::Ads {

using Korvel::UI::Button;
namespace {

// Gives null for an absent holder as well as for one without buttons, so the caller has a single
// thing to test.
Ref<Button> FirstButton(const Ref<Korvel::UI::UIItem>& holder) {
    return holder && !holder->buttons.empty() ? holder->buttons[0].button : nullptr;
}

}  // namespace

void NoAdsPopup::Describe(Fields<NoAdsPopup>& fields) {
    fields.Base<BaseMenu>()
        .Add("rewardedButtonParent", &NoAdsPopup::rewardedButtonParent)
        .Add("noThanksButtonParent", &NoAdsPopup::noThanksButtonParent);
}

// Both holders must be set and have a first button here; only `SetButtonsInteractable` copes with
// their absence.
void NoAdsPopup::Prepare() {
    context = HyperCasualSetup::FlowController::Of(*this).Context().Cast<Telemetry::GameContextWithAnalytics>();
    analytics = context->GetAnalytics<AdAnalyticsReferences>();
    handler = NoAdsHandler::Get(*context);

    // The same instance is shown again for later offers, and "no thanks" left its buttons disabled
    // the last time.
    SetButtonsInteractable(true);
    rewardedButtonParent->buttons.at(0).OnClick.SubscribeOnce(Bind(this, &NoAdsPopup::OnPriceButtonClick));
    noThanksButtonParent->SetActiveSelf(false);
    const float delay = static_cast<float>(analytics->NoAdsOfferNoThanksDelay.Value());
    context->GetRoutineManager().DoAction(Bind(this, [this] { noThanksButtonParent->SetActiveSelf(true); }), delay);
    noThanksButtonParent->buttons.at(0).OnClick.SubscribeOnce(Bind(this, &NoAdsPopup::OnNoThanksButtonClick));
    rewardedButtonParent->SetText(0, std::string(PriceText));
}

void NoAdsPopup::SetButtonsInteractable(bool interactable) const {
    for (const Ref<Button>& button : {FirstButton(rewardedButtonParent), FirstButton(noThanksButtonParent)}) {
        if (button) button->interactable = interactable;
    }
}

void NoAdsPopup::OnPriceButtonClick(Korvel::UI::UIItem& /*item*/, int /*index*/) {
    analytics->NoAdsOfferClick.FireEvent();
}

void NoAdsPopup::OnNoThanksButtonClick(Korvel::UI::UIItem& /*item*/, int /*index*/) {
    // Both buttons go dead before the pop, so a second tap while the menu closes can't report
    // another choice.
    SetButtonsInteractable(false);
    analytics->NoAdsOfferNoThanks.FireEvent();
    GetMenuManager()->PopMenuControlled(this);
}

void NoAdsPopupHandler::Describe(Fields<NoAdsPopupHandler>& fields) {
    fields.Add("noAdsPopup", &NoAdsPopupHandler::noAdsPopup);
}

void NoAdsPopupHandler::OnCreate() {
    if (noAdsPopup) _noAdsPopupInstance = Instantiate(noAdsPopup);
}

void NoAdsPopupHandler::OnStart() {
    context = GetComponent<Telemetry::GameContextWithAnalytics>();
    analytics = context->GetAnalytics<AdAnalyticsReferences>();
    // With another kind of ad manager nothing is subscribed: the count stays at 0 and no offer
    // opens by itself.
    if (const Ref<AbstractAdManager> ads = context->AdManager().As<AbstractAdManager>()) {
        ads->OnIntersititalDismissed += Bind(this, &NoAdsPopupHandler::OnInterstitialDismissed);
    }
}

void NoAdsPopupHandler::OnInterstitialDismissed() {
    // With a first target of 3, a repeat count of 5 and repeats on, offers are due at dismissals
    // 3, 8 and 13. The count is raised before the comparison, so a target of 0 never matches.
    ++numAdsSinceLastPopup;
    // Only an exact match opens the offer: a count that has passed its target waits for the next offer's reset.
    if (!firstPopupShown) {
        if (numAdsSinceLastPopup == analytics->NoAdsOfferFirstAd.Value()) SpawnPopup();
        return;
    }
    if (analytics->NoAdsOfferRepeat.IsTrue() && numAdsSinceLastPopup == analytics->NoAdsOfferRepeatAdCount.Value()) {
        SpawnPopup();
    }
}

void NoAdsPopupHandler::SpawnPopup() {
    // The count restarts when the offer is requested, not when it appears, so interstitials
    // dismissed while it waits already count towards the next one.
    numAdsSinceLastPopup = 0;
    firstPopupShown = true;
    context->GetMenuManagerSafe(Bind(this, [this](HyperCasualSetup::FlowController& flow) {
        _waitingFlow = flow;
        TryPushOffer();
    }));
}

void NoAdsPopupHandler::OnFrame() {
    if (_waitingFlow) TryPushOffer();
}

void NoAdsPopupHandler::TryPushOffer() {
    using State = Korvel::UI::BaseMenu::State;
    // Without an instance the request is dropped, as it would otherwise be tried on every frame
    // for good.
    if (!_noAdsPopupInstance) {
        _waitingFlow = nullptr;
        return;
    }
    switch (_noAdsPopupInstance->CurrentState()) {
        case State::Closed:
            // A refused push leaves `_waitingFlow` set, and `OnFrame` tries again.
            if (_waitingFlow->PushMenu(_noAdsPopupInstance)) _waitingFlow = nullptr;
            break;
        case State::Closing:  // It opens again once it has closed.
            break;
        case State::Opening:
        case State::Open:  // It is up already.
            _waitingFlow = nullptr;
            break;
    }
}

void NoAdsHandler::Describe(Fields<NoAdsHandler>& fields) {
    fields.Add("context", &NoAdsHandler::context);
}

Ref<NoAdsHandler> NoAdsHandler::Get(const HyperCasualSetup::AGameContext& ctx) {
    return ctx.GetComponent<NoAdsHandler>();
}

// Ownership is derived from the ads being switched off; no purchase is recorded here.
bool NoAdsHandler::IsNoAdsOwned() const {
    return context && context->AdManager() && !context->AdManager()->IsAdsActive();
}

}  // namespace Korvel::Ads
