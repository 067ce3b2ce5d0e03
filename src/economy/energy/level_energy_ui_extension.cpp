/*
 * Shows the energy module's amount and refill wait each frame, and turns a click on the play
 * button into a paid play or an offer of energy for an ad. Prepare has to come first: it finds the
 * module through the menu's context, resets the remembered display values and wires the button.
 * PlayButton keeps a reference back to the extension and reaches the module, menu manager and
 * routines through it. A paid play leaves as onPlay, whether the energy was there or came from the
 * ad.
 */
#include "economy/energy/level_energy_ui_extension.h"

#include <cmath>

#include "economy/energy/level_energy_module.h"
#include "engine/animator/animator.h"
#include "engine/core/text_format.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/reuse/a_reusable_item.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/menus/ui_item.h"

namespace Korvel::HyperCasualSetup::LevelEnergySystem {

void PlayButton::Describe(Fields<PlayButton>& fields) {
    fields.Add("playButton", &PlayButton::playButton)
        .Add("requiredAmountText", &PlayButton::requiredAmountText)
        .Add("requiredEnergy", &PlayButton::requiredEnergy)
        .Add("rvEnergyAmount", &PlayButton::rvEnergyAmount)
        .Add("energyFormat", &PlayButton::energyFormat)
        .Add("claimEnergyPanel", &PlayButton::claimEnergyPanel);
}

void PlayButton::Prepare(LevelEnergyUIExtension& ui) {
    _energyUI = ui;
    if (requiredAmountText) requiredAmountText->SetText(TextFormat::Format(energyFormat, requiredEnergy));
    if (playButton) {
        // Prepare can run again on the same button; a handler left from last time would charge the
        // player twice for one click.
        playButton->onClick.Clear();
        playButton->onClick += Bind(&ui, [&ui] { ui.playButton.OnPlayClick(); });
    }
    if (!claimEnergyPanel) return;
    claimEnergyPanel->SetState(0);
    claimEnergyPanel->SetActiveSelf(false);
    // The group and the panel's handlers are added without clearing, so they must be set up once.
    // A second pass would make one click on button 1 ask for two ads.
    if (_claimPanelPrepared) return;
    _claimPanelPrepared = true;
    _claimPanelGroup = &claimEnergyPanel->GetSceneObject().AddComponent<Korvel::UI::CanvasGroup>();
    std::vector<Korvel::UI::UIItem::Button>& buttons = claimEnergyPanel->buttons;
    if (!buttons.empty()) {
        buttons[0].OnClick +=
            Bind(&ui, [&ui](Korvel::UI::UIItem& panel, int i) { ui.playButton.ClosePanel(panel, i); });
    }
    if (buttons.size() > 1) {
        buttons[1].OnClick += Bind(&ui, [&ui](Korvel::UI::UIItem& panel, int i) { ui.playButton.WatchAdd(panel, i); });
    }
    claimEnergyPanel->SetText(0, TextFormat::Format(energyFormat, rvEnergyAmount));
}

// Null before Prepare or when the context has no module; a click on play then does nothing.
LevelEnergyModule* PlayButton::Module() const {
    return _energyUI ? _energyUI->EnergyModule().Get() : nullptr;
}

void PlayButton::OnPlayClick() {
    LevelEnergyModule* module = Module();
    if (!module) return;
    // Check and payment are one call, so onPlay follows a spend that succeeded. With 0.8 energy
    // and a cost of 1 nothing is taken and the panel opens.
    if (module->TryRemoveEnergy(requiredEnergy)) {
        _energyUI->onPlay();
    } else if (claimEnergyPanel) {
        claimEnergyPanel->SetActiveSelf(true);
        claimEnergyPanel->SetState(1);
    }
}

void PlayButton::WatchAdd(Korvel::UI::UIItem& /*panel*/, int /*index*/) {
    const Ref<FlowController>& manager = _energyUI->GetMenuManager();
    if (!manager || !manager->Context()) return;
    // Locks the panel while the answer is outstanding, so a second click can't start another
    // claim. The callback unlocks it whatever the result.
    if (_claimPanelGroup) _claimPanelGroup->interactable = false;
    // The energy is the context's to credit, so that it arrives even when the menu has gone meanwhile.
    AGameContext& context = *manager->Context();
    // The callback may run after the menu has gone, so it holds its own references and the amounts
    // as they were at the click, and tests the references again.
    const Ref<LevelEnergyUIExtension> ui = _energyUI;
    const Ref<LevelEnergyModule> module = ui->EnergyModule();
    const float reward = rvEnergyAmount;
    const float cost = requiredEnergy;
    context.ClaimReward("rv_energy", Bind(&context, [ui, module, reward, cost](AGameContext::ClaimResult result) {
                            if (ui && ui->playButton._claimPanelGroup)
                                ui->playButton._claimPanelGroup->interactable = true;
                            if (result != AGameContext::ClaimResult::Claimed || !module) return;
                            // Credit comes before payment. From 0 energy, a reward of 1 and a cost
                            // of 1 end at 0 with a play; with a cost of 3 the spend fails and the
                            // reward stays. If the menu has gone, the reward is kept unspent.
                            module->AddEnergyForced(reward);
                            if (ui && module->TryRemoveEnergy(cost)) ui->onPlay();
                        }));
}

void PlayButton::ClosePanel(Korvel::UI::UIItem& panel, int /*index*/) {
    panel.SetState(0);
    float hideAfter = 0;
    if (panel.animator) {
        // Advancing by zero lets the animator take up state 0, so that the length read next is
        // that of the closing state. Without an animator the panel is hidden with no delay.
        panel.animator->Advance(0);
        hideAfter = panel.animator->CurrentState().length;
    }
    LevelEnergyUIExtension& ui = *_energyUI;
    ui.Routines().DoAction(
        Bind(&ui, [&ui](bool completed, const Value& data) { ui.playButton.DeactivatePanel(completed, data); }),
        hideAfter);
}

void PlayButton::DeactivatePanel(bool /*completed*/, const Value& /*data*/) {
    if (claimEnergyPanel) claimEnergyPanel->SetActiveSelf(false);
}

void LevelEnergyUIExtension::Describe(Fields<LevelEnergyUIExtension>& fields) {
    fields.Add("playButton", &LevelEnergyUIExtension::playButton)
        .Add("amount", &LevelEnergyUIExtension::amount)
        .Add("amountText", &LevelEnergyUIExtension::amountText)
        .Add("amountFormat", &LevelEnergyUIExtension::amountFormat)
        .Add("timeToAddEnergyText", &LevelEnergyUIExtension::timeToAddEnergyText)
        .Add("energyAddEffect", &LevelEnergyUIExtension::energyAddEffect);
}

void LevelEnergyUIExtension::Prepare(Korvel::UI::BaseMenu& menu) {
    _menuManager = &FlowController::Of(menu);
    // No shown value is -1, so the next frame rewrites the texts. It also keeps ShowAmount from
    // playing the add effect for energy that was there before the menu opened.
    _lastEnergyValue = _lastMaxEnergy = _lastTimeRemainderForEnergy = -1;
    _energyModule = _menuManager->Context() ? LevelEnergyModule::GetInstance(*_menuManager->Context()) : nullptr;
    // Drops a pending hide from an earlier closing; the button's Prepare hides the panel itself.
    _routines.StopAllRoutines();
    playButton.Prepare(*this);
}

void LevelEnergyUIExtension::SetFeaturesEnabled(bool enabled) {
    _featuresEnabled = enabled;
    if (playButton.playButton) playButton.playButton->GetSceneObject().SetActive(enabled);
    GetSceneObject().SetActive(enabled);
}

void LevelEnergyUIExtension::OnFrame() {
    if (!_energyModule) return;
    ShowAmount();
    ShowTimeToNextUnit();
    // Unscaled time lets a closing panel finish hiding while game time stands still.
    _routines.Update(Time::UnscaledDelta());
}

void LevelEnergyUIExtension::ShowAmount() {
    const LevelEnergyModule& module = *_energyModule;
    const int value = module.Energy();
    // The label rounds the maximum up while the fill uses the exact one: 3 energy of 5.5 reads 3
    // and 6 but fills about 0.55.
    const int max = Math::ToInt(std::ceil(module.MaxEnergy()));
    if (amount) amount->fillAmount = static_cast<float>(value) / module.MaxEnergy();
    if (value == _lastEnergyValue && max == _lastMaxEnergy) return;
    if (_lastEnergyValue >= 0 && value > _lastEnergyValue && energyAddEffect) energyAddEffect->Play();
    _lastEnergyValue = value;
    _lastMaxEnergy = max;
    if (amountText) amountText->SetText(TextFormat::Format(amountFormat, value, max));
}

void LevelEnergyUIExtension::ShowTimeToNextUnit() {
    if (!timeToAddEnergyText) return;
    const LevelEnergyModule& module = *_energyModule;
    const float perMinute = module.EnergyPerMinute();
    const float raw = module.RawEnergy();
    // Nothing to wait for without a refill or at the maximum, surplus included. The test also
    // keeps the division below from a zero rate.
    if (perMinute <= 0 || raw >= module.MaxEnergy()) {
        timeToAddEnergyText->GetSceneObject().SetActive(false);
        return;
    }
    // Rounds a unit's time up to whole seconds, then takes the part still missing. At 0.7 per
    // minute a unit takes 86 s; with 2.25 energy, 0.75 of that is 64.5, shown as 65 s, or 1:05.
    const double secondsPerUnit = std::ceil(60.0 / static_cast<double>(perMinute));
    const double fraction = static_cast<double>(raw) - std::floor(static_cast<double>(raw));
    const int seconds = Math::ToInt(std::ceil((1 - fraction) * secondsPerUnit));
    if (seconds != _lastTimeRemainderForEnergy) {
        _lastTimeRemainderForEnergy = seconds;
        timeToAddEnergyText->SetText(FormatEnergyWait(seconds));
    }
    // The text may have been switched off while the energy was full, so it is switched on again
    // here.
    timeToAddEnergyText->GetSceneObject().SetActive(true);
}

std::string FormatEnergyWait(int seconds) {
    // 59 gives 59, 60 gives 1:00 and 125 gives 2:05. Hours aren't split off: 3600 gives 60:00.
    if (seconds < 60) return std::to_string(seconds);
    return TextFormat::Format("{0}:{1:D2}", seconds / 60, seconds % 60);
}

}  // namespace Korvel::HyperCasualSetup::LevelEnergySystem
