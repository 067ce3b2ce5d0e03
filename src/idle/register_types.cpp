#include "idle/register_types.h"

#include "idle/stacks/grid_item_stack.h"
#include "idle/stacks/item_pool.h"
#include "idle/stacks/item_stack_animator.h"
#include "idle/transfer/item_transfer_zone.h"
#include "idle/units/animation_based_unit.h"
#include "idle/units/unit_spawner_component.h"
#include "kits/register_types.h"

namespace Korvel {

void RegisterIdleTypes(TypeRegistry& types) {
    RegisterKitTypes(types);
    using namespace IdleGame;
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
        .Add<AnimationBasedUnit>("AnimationBasedUnit");
}

}  // namespace Korvel
