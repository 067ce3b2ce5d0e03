/*
 * Adds the level-end gift menu and the prize menu to a type registry, each under its class name.
 */
#include "economy/gifts/register_types.h"

#include "economy/gifts/auto_gift_menu.h"
#include "economy/gifts/prize_display_menu.h"

namespace Korvel::HyperCasualSetup::UI {

void RegisterGiftTypes(TypeRegistry& types) {
    types.Add<AutoGiftMenu>("AutoGiftMenu").Add<PrizeDisplayMenu>("PrizeDisplayMenu");
}

}  // namespace Korvel::HyperCasualSetup::UI
