#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::HyperCasualSetup::UI::FlatShop {

/// The flat shop menu and its elements.
void RegisterShopTypes(TypeRegistry& types);

}  // namespace Korvel::HyperCasualSetup::UI::FlatShop
