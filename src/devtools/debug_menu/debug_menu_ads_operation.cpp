/*
 * Two buttons flip toggles held in memory, and each label then names what the next press will do.
 * The interstitial toggle is also written to the progress as a flag, which GetAdsState reads from
 * a context without needing the page itself. The banner toggle is not stored and acts on the ad
 * service directly.
 */
#include "devtools/debug_menu/debug_menu_ads_operation.h"

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/context/a_game_context.h"
#include "services/ad_facade.h"

namespace Korvel::DebugMenu {
namespace {

void Label(const DebugMenuAdsOperation::ButtonData& data, std::string text) {
    if (data.buttonText) data.buttonText->SetText(std::move(text));
}

// A slot without a button is skipped. Clearing first leaves `action` as the sole handler;
// otherwise a second Init would make one press toggle twice, which changes nothing.
void Listen(const DebugMenuAdsOperation::ButtonData& data, Callback<void()> action) {
    if (!data.button) return;
    data.button->onClick.Clear();
    data.button->onClick += std::move(action);
}

}  // namespace

void DebugMenuAdsOperation::ButtonData::Describe(Fields<ButtonData>& fields) {
    fields.Add("button", &ButtonData::button).Add("buttonText", &ButtonData::buttonText);
}

void DebugMenuAdsOperation::Describe(Fields<DebugMenuAdsOperation>& fields) {
    fields.Add("interstitialButton", &DebugMenuAdsOperation::interstitialButton)
        .Add("bannerButton", &DebugMenuAdsOperation::bannerButton);
}

bool DebugMenuAdsOperation::GetAdsState(const HyperCasualSetup::AGameContext& context) {
    // The default of true agrees with the toggle's starting value, so progress without the flag
    // counts as on.
    return context.GameProgressValue().GetBool(std::string(c_ads_operation), true);
}

void DebugMenuAdsOperation::Init(DebugMenu& debugMenu) {
    _context = debugMenu.Context();
    Listen(interstitialButton, Bind(this, &DebugMenuAdsOperation::InterButtonOnClick));
    Listen(bannerButton, Bind(this, &DebugMenuAdsOperation::BannerButtonOnClick));
}

void DebugMenuAdsOperation::InterButtonOnClick() {
    // The toggle starts as true, so the first press makes it false, labels the button "Show inter"
    // and stores false.
    _interToggle = !_interToggle;
    // Switching off makes no call to the ad service; it changes the label and the flag.
    if (_interToggle) Services::Ads().LoadInterstitial();
    Label(interstitialButton, _interToggle ? "Hide inter" : "Show inter");
    // Only a switch for testers: it goes into the save with whatever asks for one next.
    _context->GameProgressValue().SetBool(std::string(c_ads_operation), _interToggle);
}

void DebugMenuAdsOperation::BannerButtonOnClick() {
    _bannerToggle = !_bannerToggle;
    if (_bannerToggle) {
        Services::Ads().LoadBanner(true);
    } else {
        Services::Ads().HideBanner();
    }
    Label(bannerButton, _bannerToggle ? "Hide banner" : "Show banner");
}

}  // namespace Korvel::DebugMenu
