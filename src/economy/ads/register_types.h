#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::Ads {

/// The ad manager, its references asset and the menus of the ads.
void RegisterAdTypes(TypeRegistry& types);

}  // namespace Korvel::Ads
