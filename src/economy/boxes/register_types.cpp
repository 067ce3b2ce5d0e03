/*
 * Adds the menu, card and grid classes to the type registry, each under the name given as a
 * string.
 */
#include "economy/boxes/register_types.h"

#include "economy/boxes/box_opening_menu.h"

namespace Korvel::HyperCasualSetup::BoxOpening {

void RegisterBoxTypes(TypeRegistry& types) {
    types.Add<BoxOpeningMenu>("BoxOpeningMenu")
        .Add<BaseItemVisual>("BaseItemVisual")
        .Add<GridItemLayout>("GridItemLayout");
}

}  // namespace Korvel::HyperCasualSetup::BoxOpening
