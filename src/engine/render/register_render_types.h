/*
 * Declares the function that enters the render types into a registry.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace Korvel
