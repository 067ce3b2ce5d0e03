/*
 * Turns the cells of a grid into one mesh. Visualize creates a child object with a Tilemesh, which
 * rebuilds its quads in full and then takes the rule tile's material, position and texture. The
 * quads come from the mesh's `sprite` field: the form with an index sets it from the rule first,
 * while the form with only a grid draws with whatever an earlier call left there. Box colliders
 * for a grid are built separately, and drawing doesn't use them.
 */
#include "components/tiles/rule_tile.h"

#include <stdexcept>

#include "engine/physics2d/collider_2d.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace Korvel::Core::Components {

void TileCollider::PrepareCollidersFromGridInfo(const GridInfo& grid, SceneObject& object, Vector2 tileSize) {
    for (const auto& [cell, atom] : grid.Cells()) {
        object.AddComponent<BoxCollider2D>([&](BoxCollider2D& box) {
            box.SetUsedByComposite(true);
            // Centres lie on the integer coordinates, so with a tile size of 1 neighbouring boxes
            // share an edge.
            box.SetOffset({float(cell.x), float(cell.y)});
            box.SetSize(tileSize);
        });
    }
    object.AddComponent<CompositeCollider2D>();
}

std::size_t TileMeshSettings::Hash() const {
    // Mixes just the fields that operator== compares, so that equal settings hash alike.
    return std::hash<int>()(TilesX) ^ std::hash<int>()(TilesY) ^ std::hash<int>()(TileResolution) ^
           std::hash<float>()(TileSize) ^ std::hash<int>()(int(Format));
}

void Tilemesh::Describe(Fields<Tilemesh>& fields) {
    fields.Add("spriteSize", &Tilemesh::spriteSize).Add("_mr", &Tilemesh::_mr).Add("sprite", &Tilemesh::sprite);
}

MeshRenderer& Tilemesh::EnsureRenderer() {
    // A renderer already on the object is preferred to a new one, and the result is kept for later
    // calls.
    if (!_mr) _mr = GetComponent<MeshRenderer>();
    if (!_mr) _mr = GetSceneObject().AddComponent<MeshRenderer>();
    // A mesh that the renderer already has is reused, in which case `_mesh` isn't set here.
    if (!_mr->mesh) {
        _mesh = std::make_shared<Mesh>();
        _mr->mesh = _mesh;
    }
    return *_mr;
}

template <class Wanted>
void Tilemesh::BuildMesh(const GridInfo& grid, const Wanted& wanted) {
    MeshData data;
    std::vector<int> triangles;
    // Without a sprite the data stays empty but is still handed over, which wipes the tiles drawn
    // before.
    if (sprite) {
        const Bounds bounds = sprite->GetBounds();
        spriteSize = bounds.extents.XY();
        const Rect uv = sprite->UvRect();
        // The order is lower left, lower right, upper left, upper right. The UV list must keep the
        // same order, and `quad` indexes into it.
        const Vector2 corners[] = {
            bounds.Min().XY(), {bounds.Max().x, bounds.Min().y}, {bounds.Min().x, bounds.Max().y}, bounds.Max().XY()};
        const Vector2 uvs[] = {uv.Min(), {uv.XMax(), uv.YMin()}, {uv.XMin(), uv.YMax()}, uv.Max()};
        // Two triangles that share the edge 1-2 and have the same winding.
        const int quad[] = {0, 2, 1, 1, 2, 3};
        int k = 0;
        for (const auto& [cell, atom] : grid.Cells()) {
            if (!wanted(atom)) continue;
            for (int v = 0; v < 4; ++v) {
                data.positions.push_back({corners[v].x + float(cell.x), corners[v].y + float(cell.y), 0});
                data.uvs.push_back(uvs[v]);
            }
            // `k` counts accepted cells, not visited ones, since skipped cells add no vertices.
            // The second accepted cell has k = 1 and gets 4, 6, 5, 5, 6, 7.
            for (const int t : quad) triangles.push_back(4 * k + t);
            ++k;
        }
    }
    data.subMeshes = {std::move(triangles)};
    EnsureRenderer().mesh->SetData(std::move(data));
}

void Tilemesh::PrepareMeshFromGridInfo(const GridInfo& grid, int decorIndex, const RuleTile& rule) {
    // Must come before BuildMesh, which reads the sprite's bounds and UVs.
    sprite = rule.m_DefaultSprite;
    BuildMesh(grid, [&](const GridInfo::RuntimeAtom& atom) { return atom.decorID == decorIndex; });
}

void Tilemesh::PrepareMeshFromGridInfo(const GridInfo& grid) {
    BuildMesh(grid, [](const GridInfo::RuntimeAtom&) { return true; });
}

void Tilemesh::UpdateMesh(const GridInfo& grid, const Ref<Material>& material, int decorIndex, const RuleTile& rule,
                          Vector3 offset) {
    PrepareMeshFromGridInfo(grid, decorIndex, rule);
    MeshRenderer& renderer = EnsureRenderer();
    renderer.SetMaterial(material);
    // Vertices hold plain grid coordinates, so the offset is applied once, through the transform.
    Component::GetTransform().SetLocalPosition(offset);
    if (rule.m_DefaultSprite) renderer.GetAppearance().texture = rule.m_DefaultSprite->GetTexture();
}

// Position and texture stay as an earlier call set them.
void Tilemesh::UpdateMesh(const GridInfo& grid, const Ref<Material>& material) {
    PrepareMeshFromGridInfo(grid);
    EnsureRenderer().SetMaterial(material);
}

void RuleTile::Rule::Describe(Fields<Rule>& fields) {
    fields.Add("sprite", &Rule::sprite)
        .Add("neighbors", &Rule::neighbors)
        .Add("sprites", &Rule::sprites)
        .Add("outputSprite", &Rule::outputSprite)
        .Add("m_PerlinScale", &Rule::m_PerlinScale)
        .Add("m_RuleTransform", &Rule::m_RuleTransform)
        .Add("m_RandomTransform", &Rule::m_RandomTransform)
        .Add("m_AnimationSpeed", &Rule::m_AnimationSpeed)
        .Add("m_ColliderType", &Rule::m_ColliderType);
}

void RuleTile::Describe(Fields<RuleTile>& fields) {
    fields.Base<Asset>()
        .Add("rules", &RuleTile::rules)
        .Add("material", &RuleTile::material)
        .Add("m_DefaultSprite", &RuleTile::m_DefaultSprite);
}

Ref<IPieceRenderer> RuleTile::Visualize(const GridInfo& grid, Vector3 offset, int decorIndex, bool final,
                                        Korvel::Transform& parent) {
    auto& tile = SceneObject::Create("tile", &parent).AddComponent<Tilemesh>();
    UpdateData(tile, grid, offset, decorIndex, final);
    return tile;
}

void RuleTile::UpdateData(Tilemesh& renderer, const GridInfo& grid, Vector3 offset, int decorIndex,
                          bool /*final*/) const {
    // `material` may be shared by several meshes, one for each index drawn with this tile.
    renderer.UpdateMesh(grid, material, decorIndex, *this, offset);
}

void RuleTile::UpdateVisuals(IPieceRenderer& renderer, const GridInfo& grid) {
    // A renderer without a Tilemesh on its object is left alone.
    if (const Ref<Tilemesh> mesh = renderer.GetTransform()->GetComponent<Tilemesh>()) mesh->UpdateMesh(grid, material);
}

void RuleTile::UpdateVisuals(IPieceRenderer& /*renderer*/, const GridInfo& /*grid*/, int /*decorIndex*/) {
    throw std::logic_error("A rule tile redraws only from every cell of its grid.");
}

}  // namespace Korvel::Core::Components
