#pragma once

namespace Korvel {

class TypeRegistry;

/// The video player.
void RegisterVideoTypes(TypeRegistry& types);

}  // namespace Korvel
