#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::Ads {

/// The store review prompt.
void RegisterRatingTypes(TypeRegistry& types);

}  // namespace Korvel::Ads
