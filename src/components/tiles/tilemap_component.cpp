/*
 * Expands the stored rectangles into a temporary grid and has the level's decoration set draw it,
 * one renderer for each decoration index. Start does this once and then adds the physics boxes,
 * which come straight from the rectangles and not from the grid. A later update builds a new grid
 * from the current atoms, adds renderers for new indexes and refreshes all that are in the list.
 */
#include "components/tiles/tilemap_component.h"

#include "engine/core/log.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/scene/transform.h"
#include "level/model/level.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void TilemapComponentData::Describe(Fields<TilemapComponentData>& fields) {
    fields.Base<BaseComponent>().Add("atoms", &TilemapComponentData::atoms);
}

void TilemapComponentData::Start(const InitArgs& args) {
    _renderers = CreateRenderer(*args.player->level, args.player->DecorationRoot(), position);
    GenerateColliders(args.player->PhysicsRoot(), position);
}

void TilemapComponentData::AddRenderers(const Level& level, const GridInfo& grid, RendererList& renderers,
                                        Vector3 offset, bool final) const {
    const Ref<DecorationSet> set = level.decorationSet.Get<DecorationSet>();
    for (const int index : grid.GetExistingIndexes()) {
        // Indexes already drawn are skipped, so an update adds only what is new.
        if (renderers.data.Contains(index)) continue;
        const Ref<IPieceVisualizer> visualizer = set ? set->GetPieceVisualizer(index) : nullptr;
        if (!visualizer) {
            // A missing visualizer costs only its own index; the others are still drawn. Without a
            // decoration set, each index ends up here.
            Log::Error("The level's decoration set has no piece visualizer {} for its tile map", index);
            continue;
        }
        renderers.data.Add(index, visualizer->Visualize(grid, offset, index, final, *renderers.transform));
    }
}

TilemapComponentData::RendererList TilemapComponentData::CreateRenderer(const Level& level, Transform& parent,
                                                                        Vector3 offset) const {
    // This new object becomes the parent of all the visuals in the list.
    RendererList renderers{&SceneObject::Create("renderer", &parent).GetTransform(), {}};
    // A grid of its own, so that no tile map ever draws another's cells.
    GridInfo grid;
    grid.Init(atoms);
    AddRenderers(level, grid, renderers, offset, true);
    return renderers;
}

void TilemapComponentData::GenerateColliders(const Ref<Transform>& root, Vector3 offset) const {
    // Without a physics root the tile map simply gets no colliders.
    if (!root) return;
    for (const PieceAtom& atom : atoms) {
        const PieceRectInt& r = atom.rectangle;
        root->GetSceneObject().AddComponent<BoxCollider2D>([&](BoxCollider2D& box) {
            // Tiles are centred on integers, so a rectangle begins half a unit before its first
            // cell. With x = 2, width 3 and no offset, the centre is -0.5 + 2 + 1.5 = 3, the
            // middle of cells 2, 3 and 4.
            box.SetOffset({offset.x - 0.5f + float(r.x) + float(r.width) / 2,
                           offset.y - 0.5f + float(r.y) + float(r.height) / 2});
            box.SetSize({float(r.width), float(r.height)});
        });
    }
}

void TilemapComponentData::UpdateRenderer(const Level& level, RendererList& renderers, Vector3 offset) const {
    GridInfo grid;
    grid.Init(atoms);
    AddRenderers(level, grid, renderers, offset, false);
    const Ref<DecorationSet> set = level.decorationSet.Get<DecorationSet>();
    // Goes over the whole list, including renderers added just above and those whose index no atom
    // uses any more.
    for (const auto& [index, renderer] : renderers.data) {
        const Ref<IPieceVisualizer> visualizer = set ? set->GetPieceVisualizer(index) : nullptr;
        if (visualizer && renderer) visualizer->UpdateVisuals(*renderer, grid, index);
    }
}

Rect TilemapComponentData::SelfRect() const {
    if (atoms.empty()) return {};
    // The limits start inside out, so the first atom replaces both. The empty case has to return
    // earlier, or the infinities would reach the result.
    Vector2 min(Math::Infinity, Math::Infinity), max(-Math::Infinity, -Math::Infinity);
    for (const PieceAtom& atom : atoms) {
        const PieceRectEdges edges = atom.rectangle.Edges();
        min = Vector2::Min(min, Vector2(float(edges.xMin), float(edges.yMin)));
        max = Vector2::Max(max, Vector2(float(edges.xMax), float(edges.yMax)));
    }
    // In cell coordinates: neither the component's position nor the half-unit shift of the
    // colliders is applied.
    return Rect::FromMinMax(min, max);
}

}  // namespace Korvel::Core::Components
