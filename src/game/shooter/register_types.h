#pragma once

namespace Korvel {

class TypeRegistry;

/// Names the battery shooter's types for text assets.
void RegisterShooterTypes(TypeRegistry& types);

}  // namespace Korvel
