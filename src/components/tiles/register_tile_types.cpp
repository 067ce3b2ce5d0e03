/*
 * Registers the tile map component with its rule tile and mesh, then the decoration component with
 * its sets and sprite adapters, in two chains of Add calls whose strings repeat the type names.
 */
#include "components/tiles/register_tile_types.h"

#include "components/decoration/decoration_component.h"
#include "components/tiles/rule_tile.h"
#include "components/tiles/tilemap_component.h"
#include "engine/core/fields/type_registry.h"

namespace Korvel {

void RegisterTileTypes(TypeRegistry& types) {
    using namespace Core::Components;
    types.Add<TilemapComponent>("TilemapComponent").Add<RuleTile>("RuleTile").Add<Tilemesh>("Tilemesh");
    types.Add<DecorationComponent>("DecorationComponent")
        .Add<DecorationSet>("DecorationSet")
        .Add<VisualSet>("VisualSet")
        .Add<SpriteAdapter>("SpriteAdapter")
        .Add<SpriteRendererAdapter>("SpriteRendererAdapter");
}

}  // namespace Korvel
