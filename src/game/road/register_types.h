/*
 * Declares the one call that adds the road's types to a `TypeRegistry`.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterRoadTypes(TypeRegistry& types);

}  // namespace Korvel
