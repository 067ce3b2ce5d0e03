#pragma once

namespace Korvel {

class TypeRegistry;

/// Names this folder's types for text assets, and those of the folders it builds on.
void RegisterGeometryTypes(TypeRegistry& types);

}  // namespace Korvel
