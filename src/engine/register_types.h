#pragma once

namespace Korvel {

class TypeRegistry;

/// Names this folder's types for text assets.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Korvel
