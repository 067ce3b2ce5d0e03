/*
 * Turns polygons into coloured meshes with up to three parts, fill, wall and edge, and keeps those
 * meshes on renderers in the scene. Visualize makes a new PolygonInstance, while PolygonRenderer
 * makes one on its own transform and redraws into it. Either way DrawPolygons first matches the
 * renderers to the set materials, then fills one reused mesh builder and builds the meshes from
 * it. A part whose material is unset is left out and the later parts move down, so the material
 * list, the submesh numbers and the section counter must all follow the same order. Colour is
 * stored per vertex as well as on the instance, which lets it change without rebuilding the
 * geometry.
 */
#include "geometry/polygons/polygon_visualizer.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "geometry/planar/triangulator.h"

namespace Korvel {
namespace {

/// The set materials, in section order: fill, wall, edge.
std::vector<Ref<Material>> SetMaterials(const PolygonVisualizer& visualizer) {
    std::vector<Ref<Material>> materials;
    for (const Ref<Material>& material : {visualizer.fillMaterial, visualizer.wallMaterial, visualizer.edgeMaterial}) {
        // Unset materials leave no gap: with fill and edge set but no wall, edge has index 1
        // rather than 2. DrawPolygons numbers its submeshes and sections by the same rule.
        if (material) materials.push_back(material);
    }
    return materials;
}

Vector2Int TextureSize(const Ref<Material>& material) {
    // A missing material or texture counts as one pixel by one, so that the UV mapping has a size
    // above zero to divide by.
    return material && material->texture ? material->texture->Size() : Vector2Int(1, 1);
}

}  // namespace

void PolygonInstance::SetColor(Color color) {
    // Setting the present colour again costs nothing. The early return relies on _color matching
    // what the meshes carry, so code that colours the meshes by another route has to update _color
    // too.
    if (color == _color) return;
    _color = color;
    for (const Ref<MeshRenderer>& renderer : meshRenderers) {
        if (!renderer || !renderer->mesh) continue;
        MeshData& data = renderer->mesh->Edit();
        // Sized from the positions, so there is one colour per vertex whatever the array held
        // before; a mesh without vertices gets an empty array.
        data.colors.assign(data.positions.size(), color);
    }
}

Vector2 PolygonCalculatorInnerDrawerModule::MapInnerPolygonUV(Vector2 pos, float cos, float sin, int width, int height,
                                                              float innerTextureScale, float globalScale) {
    // Rotates the point about the origin, then scales it. Because the mapping starts from the
    // polygon's coordinates and not from its bounds, the texture stays put when a corner moves.
    Vector2 uv{(pos.x * cos - pos.y * sin) / innerTextureScale, (pos.y * cos + pos.x * sin) / innerTextureScale};
    // A global scale of zero, below zero or close to zero is left out, which keeps it from blowing
    // up or mirroring the UVs.
    if (globalScale >= 0.0001f) uv = uv / globalScale;
    // A hundred pixels cover one unit. With no rotation and both scales at 1, a 200 by 100 texture
    // spans 2 by 1 units, so the point (3, 1) maps to (1.5, 1).
    return {uv.x / (float(width) * 0.01f), uv.y / (float(height) * 0.01f)};
}

void PolygonCalculatorInnerDrawerModule::DrawInnerPolygon(const Polygon& polygon, const PolygonVisualizer& visualizer,
                                                          MeshBuilder& builder) {
    // The setting is in degrees and the factor is pi / 180, so 90 becomes about 1.5708 radians.
    const float angle = visualizer.innerTextureUVAngle * 0.017453292f;
    const float c = std::cos(angle), s = std::sin(angle);
    const Vector2Int size = TextureSize(visualizer.fillMaterial);
    // Taken before any vertex is added, because the triangulator counts from 0 for this polygon
    // while the builder may already hold others. With 4 vertices present, the local triangle 0, 1,
    // 2 becomes 4, 5, 6.
    const int base = builder.VertexCount();
    Triangulator& triangulator = Triangulator::Instance();
    for (const auto& corner : polygon.corners) {
        const Vector2 p = corner.position;
        // Points and vertices are added in the same order, so a triangulator index plus base names
        // the right vertex. The triangulator is a shared instance, and its point list has to be
        // empty on entry or the indices would be shifted.
        triangulator.Points().push_back(p);
        builder.vertices.push_back(Vector3(p, 0));
        builder.uvs.push_back(
            MapInnerPolygonUV(p, c, s, size.x, size.y, visualizer.innerTextureScale, visualizer.globalScale));
    }
    for (const int index : triangulator.Triangulate(Triangulator::Mode::Simple))
        builder.Triangles().push_back(base + index);
}

void PolygonCalculatorWallDrawerModule::DrawWalls(const Polygon& polygon, const PolygonVisualizer& visualizer,
                                                  MeshBuilder& builder) {
    const std::size_t n = polygon.corners.size();
    // Without corners there is no last pair to start from, and previous would point below base.
    if (n == 0) return;
    float a = 1;
    // A wall of no depth keeps the plain repeat rather than an infinite one.
    if (visualizer.wallMaterial && visualizer.wallMaterial->texture && polygon.height > 0) {
        const Vector2Int size = visualizer.wallMaterial->texture->Size();
        // The texture's height is stretched over the wall's height, and this is the U gained per
        // unit of outline that keeps its proportions. A 200 by 100 texture on a wall of height 2
        // gives 100 / (2 * 200) = 0.25, one repeat every 4 units.
        a = float(size.y) / (polygon.height * float(size.x));
    }
    const int base = builder.VertexCount();
    // Corner i owns vertices base + 2i at z 0 and base + 2i + 1 at the wall's height. Starting
    // from the last pair makes the first step close the ring: for four corners and base 0 it joins
    // pair 6, 7 to pair 0, 1. Those last vertices are added only by the final step, so the indices
    // hold once the loop has finished.
    int previous = base + 2 * static_cast<int>(n) - 2;
    float u = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 p = polygon.corners[i].position;
        const int pair = base + 2 * static_cast<int>(i);
        // U follows the distance walked from corner 0, so long and short walls show the texture at
        // the same density along this stretch.
        if (i > 0) u += a * Vector2::Distance(p, polygon.corners[i - 1].position);
        builder.vertices.push_back(Vector3(p, 0));
        builder.vertices.push_back(Vector3(p, polygon.height));
        builder.uvs.push_back({u, 0});
        builder.uvs.push_back({u, 1});
        builder.AddTriangle(previous, previous + 1, pair);
        builder.AddTriangle(previous + 1, pair + 1, pair);
        previous = pair;
    }
}

PolygonCalculator& PolygonCalculator::Instance() {
    return World::Get<PolygonCalculator>();
}

std::shared_ptr<PolygonInstance> PolygonCalculator::CreatePolygonInstance(const PolygonVisualizer& visualizer,
                                                                          const Ref<Transform>& parent, Vector3 offset,
                                                                          Quaternion rotation,
                                                                          const Ref<Transform>& existingTransform) {
    auto instance = std::make_shared<PolygonInstance>();
    // With an existing transform the parent, offset and rotation are ignored, and the renderers
    // are put on that object and its children. Otherwise a new object is made under the parent.
    if (existingTransform) {
        instance->transform = existingTransform;
    } else {
        Transform& made = SceneObject::Create("PolygonInstance", parent).GetTransform();
        made.SetLocalPosition(offset);
        made.SetLocalRotation(rotation);
        instance->transform = &made;
    }
    EnsureRendererArray(visualizer, *instance);
    return instance;
}

int PolygonCalculator::GetMaterialCount(const PolygonVisualizer& visualizer) {
    return static_cast<int>(SetMaterials(visualizer).size());
}

int PolygonCalculator::GetSectionCount(const PolygonVisualizer& visualizer) {
    // A joined shape has one section even when no material is set, whereas a split shape without
    // materials has none. Fill plus edge gives 1 joined and 2 split.
    return visualizer.joinInnerOuterAndWallMeshesIntoOneObject ? 1 : GetMaterialCount(visualizer);
}

void PolygonCalculator::Cleanup(PolygonInstance& instance) {
    // Sections from 1 up live on objects of their own, which are destroyed whole. Section 0 shares
    // its object with the instance's transform, so only its renderer component is removed;
    // destroying that object would take the transform with it.
    for (std::size_t i = 1; i < instance.meshRenderers.size(); ++i) {
        if (instance.meshRenderers[i]) DestroyImmediately(&instance.meshRenderers[i]->GetSceneObject());
    }
    if (!instance.meshRenderers.empty() && instance.meshRenderers[0]) DestroyImmediately(instance.meshRenderers[0]);
    instance.meshRenderers.clear();
    instance.meshes.clear();
    // Goes by parentage and not by what was made for a renderer, so other objects placed under
    // this transform are removed too.
    for (const Ref<Transform>& child : instance.transform->Children()) DestroyImmediately(&child->GetSceneObject());
}

void PolygonCalculator::EnsureRendererArray(const PolygonVisualizer& visualizer, PolygonInstance& instance) {
    const int n = GetSectionCount(visualizer);
    // A redraw with an unchanged count keeps its renderers and meshes. Only the number is
    // compared: swapping fill for wall passes this test, and the new material arrives through
    // SetupMaterialsOfMeshRendererArray. Any other count, such as 2 becoming 3, discards the whole
    // set and builds it again.
    if (std::ssize(instance.meshRenderers) == n) return;
    Cleanup(instance);
    Transform& root = *instance.transform;
    for (int k = 0; k < n; ++k) {
        SceneObject* object = &root.GetSceneObject();
        if (k > 0) {
            // Section k belongs on child k - 1, since section 0 uses the root itself; a child is
            // created when the root has fewer than k.
            object = k <= root.ChildCount() ? &root.GetChild(k - 1).GetSceneObject()
                                            : &SceneObject::Create("extra renderer", &root);
            object->GetTransform().SetLocalPosition({});
            object->GetTransform().SetLocalRotation({});
        }
        Ref<MeshRenderer> renderer = object->GetComponent<MeshRenderer>();
        if (!renderer) renderer = object->AddComponent<MeshRenderer>();
        // A renderer already on the object is reused along with its mesh, so instance.meshes lists
        // just the meshes created here and can be shorter than meshRenderers.
        if (!renderer->mesh) {
            instance.meshes.push_back(std::make_shared<Mesh>());
            renderer->mesh = instance.meshes.back();
        }
        instance.meshRenderers.push_back(renderer);
    }
}

void PolygonCalculator::SetupMaterialsOfMeshRendererArray(const PolygonVisualizer& visualizer,
                                                          PolygonInstance& instance) {
    const std::vector<Ref<Material>> materials = SetMaterials(visualizer);
    if (visualizer.joinInnerOuterAndWallMeshesIntoOneObject) {
        // The position in this list is the submesh number, so the order must match the one in
        // which DrawPolygons chooses submeshes.
        if (!instance.meshRenderers.empty()) instance.meshRenderers[0]->materials = materials;
        return;
    }
    for (std::size_t i = 0; i < instance.meshRenderers.size() && i < materials.size(); ++i)
        instance.meshRenderers[i]->SetMaterial(materials[i]);
}

void PolygonCalculator::AddColorData(MeshBuilder& builder, Color color) {
    builder.colors.assign(builder.vertices.size(), color);
}

void PolygonCalculator::Finish(const PolygonVisualizer& visualizer, Mesh& mesh, Color color) {
    // Colours are sized from the finished vertex list, so this has to follow the drawing and
    // precede BuildMesh. Normals and tangents are worked out on the mesh's own data and therefore
    // come after it.
    AddColorData(_meshBuilder, color);
    _meshBuilder.BuildMesh(mesh);
    if (visualizer.calculateNormals) mesh.Edit().RecalculateNormals();
    if (visualizer.calculateTangents) mesh.Edit().RecalculateTangents();
}

void PolygonCalculator::DrawPolygons(const std::vector<Polygon>& polygons, const PolygonVisualizer& visualizer,
                                     PolygonInstance& instance, Color color) {
    // Returns before anything is touched, so an empty list, or a first polygon with fewer than two
    // corners, leaves the instance's earlier meshes in place.
    if (polygons.empty() || polygons.front().corners.size() < 2) return;
    EnsureRendererArray(visualizer, instance);
    SetupMaterialsOfMeshRendererArray(visualizer, instance);
    // Reached with no renderers when the shape is split and no material is set; there is then
    // nothing to draw into.
    if (instance.meshRenderers.empty()) return;
    const bool fill = bool(visualizer.fillMaterial), wall = bool(visualizer.wallMaterial),
               edge = bool(visualizer.edgeMaterial);
    if (visualizer.joinInnerOuterAndWallMeshesIntoOneObject) {
        // Cleared once, ahead of the loop, so that the polygons gather in a single mesh. Clearing
        // inside the loop would leave just the last one.
        _meshBuilder.Clear();
        for (const Polygon& polygon : polygons) {
            if (fill) {
                // The submesh is chosen again for each polygon, because the one before left the
                // builder at its own last part.
                _meshBuilder.MoveToSpecificSubMesh(0);
                PolygonCalculatorInnerDrawerModule::DrawInnerPolygon(polygon, visualizer, _meshBuilder);
            }
            if (wall) {
                _meshBuilder.MoveToSpecificSubMesh(fill ? 1 : 0);
                PolygonCalculatorWallDrawerModule::DrawWalls(polygon, visualizer, _meshBuilder);
            }
            if (edge) {
                // Counts the set parts before this one: 2 with fill and wall, 1 with either, 0
                // with neither. That is also the edge material's place in the list from
                // SetMaterials.
                _meshBuilder.MoveToSpecificSubMesh(int(fill) + int(wall));
                _polygonCalculatorEdgeCornerModule.DrawEdgesAndCorners(polygon, visualizer, _meshBuilder);
            }
        }
        Finish(visualizer, *instance.meshRenderers[0]->mesh, color);
        return;
    }
    // Advances once per part drawn, so it stays in step with the renderers, of which there is one
    // per set material.
    std::size_t section = 0;
    if (fill) {
        _meshBuilder.Clear();
        for (const Polygon& polygon : polygons)
            PolygonCalculatorInnerDrawerModule::DrawInnerPolygon(polygon, visualizer, _meshBuilder);
        Finish(visualizer, *instance.meshRenderers[section++]->mesh, color);
    }
    if (wall) {
        _meshBuilder.Clear();
        for (const Polygon& polygon : polygons)
            PolygonCalculatorWallDrawerModule::DrawWalls(polygon, visualizer, _meshBuilder);
        Finish(visualizer, *instance.meshRenderers[section++]->mesh, color);
    }
    if (edge) {
        _meshBuilder.Clear();
        for (const Polygon& polygon : polygons)
            _polygonCalculatorEdgeCornerModule.DrawEdgesAndCorners(polygon, visualizer, _meshBuilder);
        MeshRenderer& renderer = *instance.meshRenderers[section];
        // Section 0 sits on the instance's own transform, where setting the position would move
        // the shape itself. The offset is therefore applied just when the edge has a child object.
        if (section > 0) renderer.GetTransform().SetLocalPosition({0, 0, visualizer.edgeZOffset});
        Finish(visualizer, *renderer.mesh, color);
    }
}

void PolygonVisualizer::Describe(Fields<PolygonVisualizer>& fields) {
    // Members are listed by hand, so a new setting becomes part of this description only when it
    // is added to the chain.
    fields.Base<Asset>()
        .Add("edgeMaterial", &PolygonVisualizer::edgeMaterial)
        .Add("fillMaterial", &PolygonVisualizer::fillMaterial)
        .Add("wallMaterial", &PolygonVisualizer::wallMaterial)
        .Add("topEdgeOffset", &PolygonVisualizer::topEdgeOffset)
        .Add("leftEdgeOffset", &PolygonVisualizer::leftEdgeOffset)
        .Add("rightEdgeOffset", &PolygonVisualizer::rightEdgeOffset)
        .Add("bottomEdgeOffset", &PolygonVisualizer::bottomEdgeOffset)
        .Add("topEdgeSprites", &PolygonVisualizer::topEdgeSprites)
        .Add("leftEdgeSprites", &PolygonVisualizer::leftEdgeSprites)
        .Add("rightEdgeSprites", &PolygonVisualizer::rightEdgeSprites)
        .Add("bottomEdgeSprites", &PolygonVisualizer::bottomEdgeSprites)
        .Add("topLeftCornerSprites", &PolygonVisualizer::topLeftCornerSprites)
        .Add("topRightCornerSprites", &PolygonVisualizer::topRightCornerSprites)
        .Add("bottomLeftCornerSprites", &PolygonVisualizer::bottomLeftCornerSprites)
        .Add("bottomRightCornerSprites", &PolygonVisualizer::bottomRightCornerSprites)
        .Add("topInnerLeftCornerSprites", &PolygonVisualizer::topInnerLeftCornerSprites)
        .Add("topInnerRightCornerSprites", &PolygonVisualizer::topInnerRightCornerSprites)
        .Add("bottomInnerLeftCornerSprites", &PolygonVisualizer::bottomInnerLeftCornerSprites)
        .Add("bottomInnerRightCornerSprites", &PolygonVisualizer::bottomInnerRightCornerSprites)
        .Add("globalScale", &PolygonVisualizer::globalScale)
        .Add("edgeSpriteMinimumStretchValue", &PolygonVisualizer::edgeSpriteMinimumStretchValue)
        .Add("innerTextureUVAngle", &PolygonVisualizer::innerTextureUVAngle)
        .Add("innerTextureScale", &PolygonVisualizer::innerTextureScale)
        .Add("edgeZOffset", &PolygonVisualizer::edgeZOffset)
        .Add("minimumEdgeDrawLength", &PolygonVisualizer::minimumEdgeDrawLength)
        .Add("minimumCornerAngle", &PolygonVisualizer::minimumCornerAngle)
        .Add("maximumCornerAngle", &PolygonVisualizer::maximumCornerAngle)
        .Add("calculateNormals", &PolygonVisualizer::calculateNormals)
        .Add("calculateTangents", &PolygonVisualizer::calculateTangents)
        .Add("joinInnerOuterAndWallMeshesIntoOneObject", &PolygonVisualizer::joinInnerOuterAndWallMeshesIntoOneObject);
}

std::shared_ptr<Core::Components::IPolygonRenderer> PolygonVisualizer::Visualize(std::vector<Polygon>& polygons,
                                                                                 Vector3 offset, Quaternion rotation,
                                                                                 bool /*final*/,
                                                                                 const Ref<Transform>& parent,
                                                                                 Color color) {
    PolygonCalculator& calculator = PolygonCalculator::Instance();
    // Makes a fresh instance on every call, and the calculator keeps no hold on it, so the
    // returned pointer is what the caller has to store for later updates.
    const std::shared_ptr<PolygonInstance> instance = calculator.CreatePolygonInstance(*this, parent, offset, rotation);
    calculator.DrawPolygons(polygons, *this, *instance, color);
    // It records the colour that its meshes carry, so that setting that colour again changes nothing.
    instance->_color = color;
    return instance;
}

void PolygonVisualizer::UpdateVisuals(Core::Components::IPolygonRenderer& renderer, std::vector<Polygon>& polygons) {
    // Redraws into the existing instance in the colour it already has. A renderer of another type
    // fails the cast and is left alone.
    if (auto* instance = dynamic_cast<PolygonInstance*>(&renderer))
        PolygonCalculator::Instance().DrawPolygons(polygons, *this, *instance, instance->GetColor());
}

void PolygonRenderer::Data::Describe(Fields<Data>& fields) {
    fields.Add("subdivisionCount", &Data::subdivisionCount)
        .Add("cubicness", &Data::cubicness)
        .Add("polygons", &Data::polygons)
        .Add("visualizer", &Data::visualizer)
        .Add("color", &Data::color);
}

void PolygonRenderer::Describe(Fields<PolygonRenderer>& fields) {
    fields.Add("data", &PolygonRenderer::data);
}

void PolygonRenderer::OnEnable() {
    if (data.IsValid()) UpdateVisuals();
}

void PolygonRenderer::EnsureInstance() {
    // Runs its course once: later calls find the instance and return. The validity test comes
    // before the visualizer is dereferenced below, and while the data is invalid no instance is
    // made, so a later call can try again.
    if (_polygonInstance || !data.IsValid()) return;
    _polygonInstance =
        PolygonCalculator::CreatePolygonInstance(*data.visualizer, {}, Vector3::Zero(), {}, &GetTransform());
}

void PolygonRenderer::UpdateVisuals() {
    EnsureInstance();
    if (!_polygonInstance) return;
    // Comes first because the redraw takes its colour from the instance. In the other order the
    // meshes would be built in the old colour and then have their colours rewritten. It also means
    // a new colour shows even when the polygons are too few to redraw.
    _polygonInstance->SetColor(data.color);
    data.visualizer->UpdateVisuals(*_polygonInstance, data.polygons);
}

}  // namespace Korvel
