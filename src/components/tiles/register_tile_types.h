#pragma once

namespace Korvel {

class TypeRegistry;

/// Tile maps, their rule tiles, and the decoration that levels name.
void RegisterTileTypes(TypeRegistry& types);

}  // namespace Korvel
