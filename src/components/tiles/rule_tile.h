/*
 * Declares how a grid becomes visible and solid. A RuleTile holds the shared sprite and material
 * and creates a Tilemesh for each index it is asked to draw; the Tilemesh holds the renderer and
 * the mesh and rebuilds them from the grid. TileCollider works from the same grid but adds physics
 * boxes to an object that the caller picks. The remaining structs are plain data that neither path
 * reads, apart from the rules stored in the tile.
 */
#pragma once

#include <memory>
#include <vector>

#include "components/decoration/decoration_set.h"
#include "components/tiles/grid_info.h"
#include "engine/render/mesh_renderer.h"

namespace Korvel::Core::Components {

/// Builds a box collider for every cell of a grid, merged into one.
struct TileCollider {
    // Each value after None is a bit of its own. As a scoped enum it needs casts to combine:
    // Collider1 with Collider3 is 1 | 4 = 5.
    enum class ColliderTypes {
        None = 0,
        Collider1 = 1,
        Collider2 = 2,
        Collider3 = 4,
        Collider4 = 8,
        Collider5 = 16,
        Collider6 = 32,
        Collider7 = 64,
        Collider8 = 128,
    };

    // Only adds components: a second call on the same object leaves the earlier boxes in place.
    static void PrepareCollidersFromGridInfo(const GridInfo& grid, SceneObject& object, Vector2 tileSize);
};

struct Tile {
    enum class ColliderType { None = 0, Sprite = 1, Grid = 2 };
};

struct TileData {
    // The references are taken by value and moved into the fields, so a caller can give up its own
    // without another copy.
    TileData(Color color, Ref<SceneObject> gameObject, Ref<Sprite> sprite, Matrix4x4 transform)
        : color(color), gameObject(std::move(gameObject)), sprite(std::move(sprite)), transform(transform) {}

    Color color;
    Ref<SceneObject> gameObject;
    Ref<Sprite> sprite;
    Matrix4x4 transform;
};

// Can serve as a hash key. Equality and Hash cover the same five fields, and a field added to one
// must be added to the other.
struct TileMeshSettings {
    TileMeshSettings() = default;
    // The filter mode can't be passed here and starts as Linear.
    TileMeshSettings(int tilesX, int tilesY, int tileResolution = 16, float tileSize = 1,
                     TextureFormat textureFormat = TextureFormat::Rgba8)
        : TilesX(tilesX), TilesY(tilesY), TileResolution(tileResolution), TileSize(tileSize), Format(textureFormat) {}

    /// The filter mode doesn't count.
    bool operator==(const TileMeshSettings& other) const {
        return TilesX == other.TilesX && TilesY == other.TilesY && TileResolution == other.TileResolution &&
               TileSize == other.TileSize && Format == other.Format;
    }
    std::size_t Hash() const;

    int TilesX = 0;
    int TilesY = 0;
    int TileResolution = 16;
    float TileSize = 1.0f;
    TextureFormat Format = TextureFormat::Rgba8;
    TextureFilter FilterMode = TextureFilter::Linear;
};

// Declared early because Tilemesh and RuleTile name each other in their signatures.
class RuleTile;

/// One mesh that repeats a sprite's quad at every cell of an index.
class Tilemesh final : public Behaviour, public IPieceRenderer {
public:
    static void Describe(Fields<Tilemesh>& fields);

    // The qualified name is needed: a bare GetTransform() would find this override and call itself
    // without end.
    Ref<Transform> GetTransform() const override { return &Component::GetTransform(); }

    void UpdateMesh(const GridInfo& grid, const Ref<Material>& material, int decorIndex, const RuleTile& rule,
                    Vector3 offset);
    // Draws every cell, whatever its index, with the sprite from an earlier call.
    void UpdateMesh(const GridInfo& grid, const Ref<Material>& material);
    void PrepareMeshFromGridInfo(const GridInfo& grid, int decorIndex, const RuleTile& rule);
    void PrepareMeshFromGridInfo(const GridInfo& grid);

    Vector2 spriteSize;  ///< Half the extents of the sprite last used.
    // The source of every quad. The forms that take a rule replace it with that rule's default
    // sprite; null gives an empty mesh.
    Ref<Sprite> sprite;

private:
    /// Adds `sprite`'s quad at each cell that `wanted` picks.
    template <class Wanted>
    void BuildMesh(const GridInfo& grid, const Wanted& wanted);
    MeshRenderer& EnsureRenderer();

    // Empty until EnsureRenderer finds or adds one.
    Ref<MeshRenderer> _mr;
    // Shares the mesh that EnsureRenderer made, if it had to make one.
    std::shared_ptr<Mesh> _mesh;
};

/// Draws every cell of its index as one mesh of its default sprite. Its neighbour rules are authored data that
/// drawing doesn't read.
class RuleTile final : public Asset, public IPieceVisualizer {
public:
    static constexpr int c_Neighbor = 8;

    struct Rule {
        enum class Neighbor { DontCare = 0, This = 1, NotThis = 2 };
        // Within Rule this name hides the scene's Transform.
        enum class Transform { Fixed = 0, Rotated = 1, MirrorX = 2, MirrorY = 3 };
        enum class OutputSprite { Single = 0, Random = 1, Animation = 2 };

        static void Describe(Fields<Rule>& fields);

        Ref<Sprite> sprite;
        // One entry per neighbour, starting at 0, the value of DontCare.
        std::vector<int> neighbors = std::vector<int>(c_Neighbor, 0);
        // Starts with one empty slot, not as an empty list.
        std::vector<Ref<Sprite>> sprites = std::vector<Ref<Sprite>>(1);
        OutputSprite outputSprite = OutputSprite::Single;
        float m_PerlinScale = 0.5f;
        Transform m_RuleTransform = Transform::Fixed;
        Transform m_RandomTransform = Transform::Fixed;
        float m_AnimationSpeed = 1.0f;
        TileCollider::ColliderTypes m_ColliderType = TileCollider::ColliderTypes::None;
    };

    static void Describe(Fields<RuleTile>& fields);

    Ref<IPieceRenderer> Visualize(const GridInfo& grid, Vector3 offset, int decorIndex, bool final,
                                  Korvel::Transform& parent) override;
    // Redraws an existing mesh in place, which is also how Visualize fills a new one. `final` has
    // no effect.
    void UpdateData(Tilemesh& renderer, const GridInfo& grid, Vector3 offset, int decorIndex, bool final) const;
    void UpdateVisuals(IPieceRenderer& renderer, const GridInfo& grid);
    /// Not offered: the two-argument form rebuilds from every cell.
    void UpdateVisuals(IPieceRenderer& renderer, const GridInfo& grid, int decorIndex) override;
    // Goes with the empty UpdateCollider below: a change to one calls for a change to the other.
    bool SupportCollider() const override { return false; }
    void UpdateCollider(IPieceRenderer& /*renderer*/) override {}
    Rule::Neighbor m_NeighborType() const { return Rule::Neighbor::DontCare; }

    std::vector<Rule> rules;
    Ref<Material> material;
    // The sprite that is drawn. When null, the mesh is empty and the renderer's texture isn't
    // touched.
    Ref<Sprite> m_DefaultSprite;
};

}  // namespace Korvel::Core::Components
