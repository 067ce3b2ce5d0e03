/*
 * Binds class names to the strings that text assets use for them, one chained run of Add calls per
 * feature area. Nothing here creates an object. A string stands apart from the C++ name and its
 * namespace: renaming a class leaves existing assets readable, while changing its string breaks
 * the assets that mention it. A component that assets should be able to name needs its header
 * included above and an entry in the function below.
 */
#include "game/shooter/register_types.h"

#include "engine/core/fields/type_registry.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/gates/gate_component.h"
#include "game/shooter/gates/lamb.h"
#include "game/shooter/gates/obstacle.h"
#include "game/shooter/money/character_money_visualizer.h"
#include "game/shooter/money/coin_flight.h"
#include "game/shooter/money/money.h"
#include "game/shooter/money/money_component.h"
#include "game/shooter/player/bullet.h"
#include "game/shooter/player/gun.h"
#include "game/shooter/player/gun_model.h"
#include "game/shooter/player/player.h"
#include "game/shooter/widgets/incremental_ad_handler.h"
#include "game/shooter/widgets/save_binary_helper.h"
#include "game/shooter/widgets/small_widgets.h"

namespace Korvel {

void RegisterShooterTypes(TypeRegistry& types) {
    using namespace Shooter;
    types.Add<GameComponent>("GameComponent");

    types.Add<Player>("Player")
        .Add<Gun>("Gun")
        .Add<GunModel>("GunModel")
        .Add<GunLevelView>("GunLevelView")
        .Add<HurtMenu>("HurtMenu")
        .Add<Bullet>("Bullet");

    types.Add<GateComponent>("GateComponent")
        .Add<Gate>("Gate")
        .Add<RevealGateAnimationController>("RevealGateAnimationController")
        .Add<ObstacleComponent>("ObstacleComponent")
        .Add<ObstacleController>("ObstacleController")
        .Add<Lamb>("Lamb");

    using namespace Farlisk;
    // From here on, unqualified names are looked up in both Shooter and Farlisk, so a type name
    // declared in both would be ambiguous.
    types.Add<MoneyComponent>("MoneyComponent")
        .Add<Money>("Money")
        .Add<CharacterMoneyVisualizer>("CharacterMoneyVisualizer")
        .Add<MoneyItem>("MoneyItem")
        .Add<CoinFlight>("CoinFlight")
        .Add<CollectibleAcquiredLine>("CollectibleAcquiredLine")
        .Add<CollectibleFallTrigger>("CollectibleFallTrigger")
        .Add<IncrementalAdButton>("IncrementalAdButton");

    // No using directive covers Yarnith, hence the qualifier; the registered string leaves it out.
    types.Add<Yarnith::IncrementalAdHandler>("IncrementalAdHandler")
        .Add<CheckTapExtension>("CheckTapExtension")
        .Add<SaveBinaryHelper>("SaveBinaryHelper");
}

}  // namespace Korvel
