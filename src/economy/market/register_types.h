#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {

/// The market's rewarded buttons and ad counts.
void RegisterMarketTypes(TypeRegistry& types);

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
