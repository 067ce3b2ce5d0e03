#pragma once

#include "devtools/debug_menu/debug_menu.h"

namespace Korvel::DebugMenu {

/// Switches the interstitials and the banner on and off. Both start on.
class DebugMenuAdsOperation final : public Component, public IDebugMenuExtension {
public:
    /// A progress flag: whether interstitials are on.
    static constexpr std::string_view c_ads_operation = "c_ads_key";

    struct ButtonData {
        static void Describe(Fields<ButtonData>& fields);

        Ref<UI::Button> button;
        Ref<UI::Text> buttonText;
    };

    static void Describe(Fields<DebugMenuAdsOperation>& fields);

    /// Whether interstitials were last left on; on when the page was never used.
    static bool GetAdsState(const HyperCasualSetup::AGameContext& context);

    void Init(DebugMenu& debugMenu) override;
    void InterButtonOnClick();
    void BannerButtonOnClick();

    ButtonData interstitialButton;
    ButtonData bannerButton;

private:
    Ref<HyperCasualSetup::AGameContext> _context;
    bool _bannerToggle = true;
    bool _interToggle = true;
};

}  // namespace Korvel::DebugMenu
