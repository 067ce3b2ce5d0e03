/*
 * Enters the idle game's item, stack, unit, popup and upgrader types in a registry, each under a
 * text name.
 */
#include "idle/register_types.h"

#include "idle/popups/popup_opener.h"
#include "idle/popups/unit_upgrade_popup.h"
#include "idle/stacks/grid_item_stack.h"
#include "idle/stacks/item_pool.h"
#include "idle/stacks/item_stack_animator.h"
#include "idle/taps/base_selectable.h"
#include "idle/taps/click_controls.h"
#include "idle/transfer/item_transfer_zone.h"
#include "idle/units/animation_based_unit.h"
#include "idle/units/unit_spawner_component.h"
#include "idle/upgraders/on_click_upgrader.h"
#include "idle/upgraders/on_stand_continuous_unit_upgrader.h"
#include "idle/upgraders/on_stand_unit_upgrader.h"
#include "kits/register_types.h"

namespace Korvel {

void RegisterIdleTypes(TypeRegistry& types) {
    // The kit types are added here too, so a caller that uses RegisterIdleTypes gets both sets
    // from one call.
    RegisterKitTypes(types);
    using namespace IdleGame;
    // The popup types are written with `IdleGame::UI` because Korvel has a UI namespace of its
    // own, and a bare `UI` would be ambiguous under the using directive above. `PopupOpener`
    // stands for the opener of BaseMenu, so this entry covers that instantiation alone.
    types.Add<ItemClass>("ItemClass")
        .Add<Item>("Item")
        .Add<BaseItemStack>("BaseItemStack")
        .Add<GridItemStack>("GridItemStack")
        .Add<ItemStackAnimator>("ItemStackAnimator")
        .Add<ItemPool>("ItemPool")
        .Add<AutoItemCollector>("AutoItemCollector")
        .Add<AutoItemDepositer>("AutoItemDepositer")
        .Add<ItemTransferZone::Tracker>("ItemTransferZoneTracker")
        .Add<UnitSpawnerComponent>("UnitSpawnerComponent")
        .Add<AnimationBasedUnit>("AnimationBasedUnit")
        .Add<ClickControls>("ClickControls")
        .Add<BaseSelectable>("BaseSelectable")
        .Add<IdleGame::UI::PopupOpener>("PopupOpener")
        .Add<IdleGame::UI::UnitUpgradePopup>("UnitUpgradePopup")
        .Add<OnClickUpgrader>("OnClickUpgrader")
        .Add<OnStandUnitUpgrader>("OnStandUnitUpgrader")
        .Add<OnStandContinuousUnitUpgrader>("OnStandContinuousUnitUpgrader");
}

}  // namespace Korvel
