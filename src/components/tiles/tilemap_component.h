#pragma once

#include <vector>

#include "components/decoration/decoration_set.h"
#include "components/tiles/grid_info.h"
#include "level/model/component_definition.h"

namespace Korvel::Core {
class Level;
}

namespace Korvel::Core::Components {

/// Rectangles of tiles, drawn at the level's start by the level's piece visualizers and given box colliders.
class TilemapComponentData final : public BaseComponent {
public:
    struct RendererList {
        Ref<Transform> transform;
        OrderedMap<int, Ref<IPieceRenderer>> data;  ///< By decoration index.
    };

    static void Describe(Fields<TilemapComponentData>& fields);

    void Start(const InitArgs& args) override;
    RendererList CreateRenderer(const Level& level, Transform& parent, Vector3 offset) const;
    void GenerateColliders(const Ref<Transform>& root, Vector3 offset) const;
    void UpdateRenderer(const Level& level, RendererList& renderers, Vector3 offset) const;
    /// Around every atom; zero without atoms.
    Rect SelfRect() const;

    const RendererList& Renderers() const { return _renderers; }

    std::vector<PieceAtom> atoms;

private:
    /// Draws the grid's cells of each index that has no renderer yet.
    void AddRenderers(const Level& level, const GridInfo& grid, RendererList& renderers, Vector3 offset,
                      bool final) const;

    RendererList _renderers;
};
using TilemapComponent = ComponentDefinitionOf<TilemapComponentData>;

}  // namespace Korvel::Core::Components
