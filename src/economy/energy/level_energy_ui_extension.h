#pragma once

#include <string>

#include "foundation/scheduling/routine_manager.h"
#include "frame/forward.h"
#include "frame/menus/menu_extension.h"

namespace Korvel {
class AReusableItem;
}

namespace Korvel::UI {
class CanvasGroup;
class UIItem;
}  // namespace Korvel::UI

namespace Korvel::HyperCasualSetup::LevelEnergySystem {

class LevelEnergyModule;
class LevelEnergyUIExtension;

/// A play button that costs energy. Without enough it opens a panel that offers energy for a rewarded ad.
///
/// The panel is a `UIItem`: button 0 closes it, button 1 watches the ad, text 0 shows what the ad gives; state 1 is
/// shown and state 0 hidden.
struct PlayButton {
    static void Describe(Fields<PlayButton>& fields);

    void Prepare(LevelEnergyUIExtension& ui);
    void OnPlayClick();
    void WatchAdd(Korvel::UI::UIItem& panel, int index);
    void ClosePanel(Korvel::UI::UIItem& panel, int index);
    void DeactivatePanel(bool completed, const Value& data);

    Ref<Korvel::UI::Button> playButton;
    Ref<Korvel::UI::Text> requiredAmountText;
    float requiredEnergy = 1;  ///< What a play costs.
    float rvEnergyAmount = 1;  ///< What an ad gives.
    std::string energyFormat = "x{0}";
    Ref<Korvel::UI::UIItem> claimEnergyPanel;

private:
    LevelEnergyModule* Module() const;

    Ref<LevelEnergyUIExtension> _energyUI;
    bool _claimPanelPrepared = false;
    Ref<Korvel::UI::CanvasGroup> _claimPanelGroup;
};

/// Shows the level energy on a menu, the time to its next unit, and gates a play button with it.
class LevelEnergyUIExtension : public Korvel::UI::MenuExtension, public Korvel::UI::IMenuExtension {
public:
    static void Describe(Fields<LevelEnergyUIExtension>& fields);

    void Prepare(Korvel::UI::BaseMenu& menu) override;

    bool FeaturesEnabled() const { return _featuresEnabled; }
    /// Shows or hides the play button and the extension.
    void SetFeaturesEnabled(bool enabled);
    /// Absent until prepared, or when the context has no module.
    const Ref<LevelEnergyModule>& EnergyModule() const { return _energyModule; }
    RoutineManager& Routines() { return _routines; }
    const Ref<FlowController>& GetMenuManager() const { return _menuManager; }

    PlayButton playButton;
    Ref<Korvel::UI::Image> amount;  ///< Filled to the share of the maximum.
    Ref<Korvel::UI::Text> amountText;
    std::string amountFormat = "{0}/{1}";
    Event<> onPlay;  ///< A play has been paid for.
    Ref<Korvel::UI::Text> timeToAddEnergyText;
    Ref<AReusableItem> energyAddEffect;

protected:
    void OnFrame() override;

private:
    void ShowAmount();
    void ShowTimeToNextUnit();

    Ref<LevelEnergyModule> _energyModule;
    Ref<FlowController> _menuManager;
    int _lastEnergyValue = -1;
    int _lastMaxEnergy = -1;
    int _lastTimeRemainderForEnergy = -1;
    RoutineManager _routines;
    bool _featuresEnabled = true;
};

/// The wait for the next unit: minutes and two-digit seconds from a minute on, else plain seconds.
std::string FormatEnergyWait(int seconds);

}  // namespace Korvel::HyperCasualSetup::LevelEnergySystem
