#pragma once

#include <memory>
#include <vector>

#include "engine/core/fields/fields.h"
#include "foundation/scheduling/routine_manager.h"
#include "frame/forward.h"
#include "frame/menus/menu_reference.h"
#include "game/shooter/player/upgrade_types.h"

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::HyperCasualSetup {
class ItemGroupData;
namespace UI {
class IncrementalMenu;
}
}  // namespace Korvel::HyperCasualSetup

namespace Korvel::Farlisk {
class Money;
}

namespace Korvel::Shooter {

/// The upgrade menu for income and range that a level end opens once the run is over; closing it wins the level.
///
/// The income and range bought earlier count from the start: the range once the runner has its player, and the income
/// on the pickups present when the level end takes them. Each purchase in the menu adds one step at once.
///
/// A base of the level ends' component data, which list its stored fields in their own field tables, through
/// `DescribeUpgrades`. Its callbacks are bound to the component data it is part of.
class EndUpgradeMenu {
public:
    virtual ~EndUpgradeMenu() = default;

    /// Adds the stored fields of the menu to the field table of the component data `T` where it is called, so that
    /// each table keeps its order of fields, which the binary format follows.
    template <class T>
    static void DescribeUpgrades(Fields<T>& fields) {
        fields.Add("incrementalMenuOpenDelay", &T::incrementalMenuOpenDelay)
            .Add("incomeValue", &T::incomeValue)
            .Add("rangeValue", &T::rangeValue)
            .Add("incrementalMenuRef", &T::incrementalMenuRef)
            .Add("incrementalItemSet", &T::incrementalItemSet);
    }

    /// Opens the menu as soon as the heads-up display is on top; without a menu the level is won at once.
    void CreateIncrementalMenu();
    /// Applies the bought steps of the upgrade at `index` of the item set.
    void OnIncrementalStart(int index);
    /// Applies one step of the upgrade just bought at `index`.
    void OnIncrementalUpdate(int index);
    void OnClose(HyperCasualSetup::UI::IncrementalMenu& menu);
    /// Wins the level, once.
    void IncrementalClicked();

    /// The pickups that the income applies to.
    const std::vector<Ref<Farlisk::Money>>& Moneys() const { return _moneys; }

    float incrementalMenuOpenDelay = 1.5f;  ///< Seconds from the end of the run to the menu.
    IncrementValue incomeValue;
    IncrementValue rangeValue;
    UI::MenuReference incrementalMenuRef;
    Ref<HyperCasualSetup::ItemSet> incrementalItemSet;
    /// The open menu: absent until it has opened, and once its level end is over.
    Ref<HyperCasualSetup::UI::IncrementalMenu> IncrementalMenu;

protected:
    /// `closeFinishDelay`: seconds from closing the menu to the flow's next screen.
    explicit EndUpgradeMenu(float closeFinishDelay) : _closeFinishDelay(closeFinishDelay) {}

    /// Keeps the level and starts watching for the runner's player, which takes the bought range.
    void StartUpgrades(const Ref<Core::LevelPlayer>& level);
    /// Takes the money pickups now in the scene, which earn the bought income.
    void TakeMoneys();
    /// Ends the run: the menu after its delay when `offerMenu`, else the level is won at once.
    void FinishRun(bool offerMenu);
    /// Stops the waits and takes the menu away with its level end.
    void StopUpgrades();

    Ref<HyperCasualSetup::BaseLevelPlayer> BaseLevel() const;
    Ref<HyperCasualSetup::FlowController> Flow() const;

private:
    void WatchForPlayer();
    void OpenIncrementalMenuWhenReady();
    void OpenIncrementalMenu();
    void RefreshUpgradeButtons();
    void ReleaseMenu();
    /// The bought steps of the item at `index`, from the saved progress.
    int BoughtSteps(int index) const;
    void AddIncome(int steps) const;
    void AddRange(int steps) const;

    float _closeFinishDelay;
    Ref<Core::LevelPlayer> _level;
    std::vector<Ref<Farlisk::Money>> _moneys;
    std::shared_ptr<HyperCasualSetup::ItemGroupData> _menuItems;  ///< The menu only refers to it.
    RoutineManager::Routine _playerWatch;
    RoutineManager::Routine _menuWait;
    bool _isIncrementalClicked = false;
};

}  // namespace Korvel::Shooter
