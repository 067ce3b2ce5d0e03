/*
 * Offers the upgrades after a run and applies what was bought. The level end calls StartUpgrades
 * first, as it keeps the level that the rest relies on, then TakeMoneys, FinishRun and finally
 * StopUpgrades. FinishRun either wins the level after a short delay or leads to the menu, which
 * opens once the flow is ready for it. A purchase comes back through OnIncrementalUpdate, and
 * closing through OnClose, which wins the level. The waits for the player and for the menu are
 * polling routines that stop themselves when their condition is met.
 */
#include "game/shooter/level_end/end_upgrade_menu.h"

#include "economy/upgrades/incremental_menu.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/items/item_group_data.h"
#include "frame/levels/base_level_player.h"
#include "frame/screens/game_hud.h"
#include "game/shooter/money/money.h"
#include "game/shooter/player/player.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {
namespace {

/// Seconds from the end of the run to the flow's next screen, without an upgrade menu.
constexpr float FinishMenuDelay = 0.5f;
/// The menu positions of the income and range buttons.
constexpr int UpgradeButtons[] = {0, 1};

}  // namespace

void EndUpgradeMenu::CreateIncrementalMenu() {
    OpenIncrementalMenuWhenReady();
}

void EndUpgradeMenu::OnIncrementalStart(int index) {
    Log::Info("inc start");
    const int steps = BoughtSteps(index);
    if (index == incomeValue.index) AddIncome(steps);
    if (index == rangeValue.index) AddRange(steps);
}

void EndUpgradeMenu::OnIncrementalUpdate(int index) {
    Log::Info("inc update");
    // The two tests are independent, so upgrades set to the same index would both take the step.
    if (index == incomeValue.index) AddIncome(1);
    if (index == rangeValue.index) AddRange(1);
}

void EndUpgradeMenu::OnClose(HyperCasualSetup::UI::IncrementalMenu& menu) {
    menu.handleClose -= Bind(this, &EndUpgradeMenu::OnClose);
    IncrementalClicked();
}

void EndUpgradeMenu::IncrementalClicked() {
    // The exchange raises the flag and returns its old value, so the first call goes on and later
    // ones return. Closing the menu and having no menu both lead here.
    if (std::exchange(_isIncrementalClicked, true)) return;
    Log::Info("level end incremental");
    if (const auto level = BaseLevel()) level->FinishGame(true, _closeFinishDelay);
}

void EndUpgradeMenu::StartUpgrades(const Ref<Core::LevelPlayer>& level) {
    _level = level;
    WatchForPlayer();
}

void EndUpgradeMenu::TakeMoneys() {
    _moneys = Scene::FindComponents<Farlisk::Money>();
    // Has to follow the search, because AddIncome walks _moneys. A second call would add the
    // bought steps again to pickups that are still in the scene.
    AddIncome(BoughtSteps(incomeValue.index));
}

void EndUpgradeMenu::FinishRun(bool offerMenu) {
    if (offerMenu) {
        _level->GetRoutineManager().DoAction(Bind(this,
                                                  [this](bool completed) {
                                                      // A delay that was cut short opens nothing.
                                                      if (completed) CreateIncrementalMenu();
                                                  }),
                                             incrementalMenuOpenDelay);
    } else if (const auto level = BaseLevel()) {
        // This path does not raise the flag of IncrementalClicked, so the caller must see to it
        // that the run is finished once.
        level->FinishGame(true, FinishMenuDelay);
    }
}

void EndUpgradeMenu::StopUpgrades() {
    // The waits stop before the release: a menu wait left running would open a menu afterwards.
    _playerWatch.Stop();
    _menuWait.Stop();
    ReleaseMenu();
}

Ref<HyperCasualSetup::BaseLevelPlayer> EndUpgradeMenu::BaseLevel() const {
    // Null for a level of another kind, which is why callers test the result.
    return _level.As<HyperCasualSetup::BaseLevelPlayer>();
}

Ref<HyperCasualSetup::FlowController> EndUpgradeMenu::Flow() const {
    const auto level = BaseLevel();
    const auto context = level ? level->Context() : nullptr;
    return context ? context->GetMenuManager() : nullptr;
}

// The bought range reaches the gun as soon as the game has given the runner its player, whichever starts first.
void EndUpgradeMenu::WatchForPlayer() {
    _playerWatch = _level->GetRoutineManager().DoRoutine(Bind(this, [this] {
        if (!Player::GetForPlayer(*_level)) return;
        // Without this stop, each further run of the routine would add the bought range again.
        _playerWatch.Stop();
        AddRange(BoughtSteps(rangeValue.index));
    }));
}

// A push is refused while another menu is on top, as during a pause: the menu waits for the heads-up display.
void EndUpgradeMenu::OpenIncrementalMenuWhenReady() {
    _menuWait.Stop();
    _menuWait = _level->GetRoutineManager().DoRoutine(Bind(this, [this] {
        const auto flow = Flow();
        if (!flow) return;
        const auto hud = flow->CurrentHud();
        // With a heads-up display the wait lasts until it is on top and ready; without one, until
        // the flow is no longer busy.
        if (hud ? !flow->IsTopAndReady(hud) : flow->IsBusy()) return;
        // Stopped before the opening, because a refused push puts a new wait into _menuWait, and
        // stopping afterwards would end that one.
        _menuWait.Stop();
        OpenIncrementalMenu();
    }));
}

void EndUpgradeMenu::OpenIncrementalMenu() {
    IncrementalMenu = incrementalMenuRef.GetTypedSafe<HyperCasualSetup::UI::IncrementalMenu>();
    if (!IncrementalMenu) {
        // With nothing to buy, the level is won at once.
        IncrementalClicked();
        return;
    }
    // The wait that leads here has just found the flow, so it is not tested again. A refused push
    // goes back to waiting.
    if (!Flow()->PushMenu(IncrementalMenu, {}, true)) {
        OpenIncrementalMenuWhenReady();
        return;
    }
    _menuItems = HyperCasualSetup::ItemGroupData::Create(incrementalItemSet);
    IncrementalMenu->Prepare(*_menuItems);
    IncrementalMenu->onIncrementalUpdate.SubscribeOnce(Bind(this, &EndUpgradeMenu::OnIncrementalUpdate));
    IncrementalMenu->handleClose.SubscribeOnce(Bind(this, &EndUpgradeMenu::OnClose));
    RefreshUpgradeButtons();
}

// A menu may show fewer buttons than there are upgrades.
void EndUpgradeMenu::RefreshUpgradeButtons() {
    for (const int index : UpgradeButtons) {
        // With a single button, index 0 is refreshed and index 1 is passed over.
        if (index < IncrementalMenu->buttons.Count()) IncrementalMenu->RefreshButtonVisual(index);
    }
}

void EndUpgradeMenu::ReleaseMenu() {
    if (!IncrementalMenu) return;
    // The callbacks come off before the object is destroyed, so that nothing the menu raises on
    // its way out can win the level through OnClose.
    IncrementalMenu->onIncrementalUpdate -= Bind(this, &EndUpgradeMenu::OnIncrementalUpdate);
    IncrementalMenu->handleClose -= Bind(this, &EndUpgradeMenu::OnClose);
    Destroy(IncrementalMenu->GetSceneObject());
    IncrementalMenu = nullptr;
}

int EndUpgradeMenu::BoughtSteps(int index) const {
    const auto level = BaseLevel();
    const auto context = level ? level->Context() : nullptr;
    // Without a context or an item set nothing counts as bought, and the loops that use the result
    // do nothing.
    if (!context || !incrementalItemSet) return 0;
    return context->GameProgressValue().GetQuantityItemSet(*incrementalItemSet)[index];
}

void EndUpgradeMenu::AddIncome(int steps) const {
    for (int step = 0; step < steps; ++step) {
        for (const Ref<Farlisk::Money>& money : _moneys) {
            // The steps add up and do not compound: 3 steps of 0.5 raise the multiplier by 1.5.
            // Pickups may have gone since they were taken, hence the test.
            if (money) money->IncrementMultiplier += incomeValue.value;
        }
    }
}

void EndUpgradeMenu::AddRange(int steps) const {
    const auto player = Player::GetForPlayer(*_level);
    if (!player) return;
    for (int step = 0; step < steps; ++step) player->ApplyNewValue({GateUpgradeType::Range, rangeValue.value}, false);
}

}  // namespace Korvel::Shooter
