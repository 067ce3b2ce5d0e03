/*
 * Registers the flat shop's menu and its element type, the two components the shop uses.
 */
#include "economy/shop/register_types.h"

#include "economy/shop/flat_shop_menu.h"

namespace Korvel::HyperCasualSetup::UI::FlatShop {

void RegisterShopTypes(TypeRegistry& types) {
    types.Add<FlatShopMenu>("FlatShopMenu").Add<ShopElement>("ShopElement");
}

}  // namespace Korvel::HyperCasualSetup::UI::FlatShop
