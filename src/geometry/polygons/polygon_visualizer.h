#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "geometry/meshes/mesh_builder.h"
#include "geometry/planar/polygon.h"
#include "geometry/polygons/polygon_calculator_edge_corner_module.h"

namespace Korvel {

using Core::Components::Polygon;

class PolygonVisualizer;

/// The visual object of a polygon visualizer: one mesh renderer for each section.
class PolygonInstance final : public Core::Components::IPolygonRenderer {
public:
    PolygonInstance() = default;
    explicit PolygonInstance(Color color) : _color(color) {}

    Ref<Transform> GetTransform() const override { return transform; }
    Color GetColor() const override { return _color; }
    /// Rewrites the vertex colours of every section; the colour it already has changes nothing.
    void SetColor(Color color) override;

    std::vector<Ref<MeshRenderer>> meshRenderers;
    std::vector<std::shared_ptr<Mesh>> meshes;  ///< Its sections' meshes, which it owns.
    Ref<Transform> transform;

private:
    friend class PolygonVisualizer;
    Color _color{0, 0, 0, 0};
};

/// Fills polygons with a world-textured material; `innerTextureScale` world units show a hundred texture pixels.
struct PolygonCalculatorInnerDrawerModule {
    static void DrawInnerPolygon(const Polygon& polygon, const PolygonVisualizer& visualizer, MeshBuilder& builder);
    static Vector2 MapInnerPolygonUV(Vector2 pos, float cos, float sin, int mainTextureWidth, int mainTextureHeight,
                                     float innerTextureScale, float globalScale);
};

/// Extrudes outlines into walls from z 0 to the polygon's height.
struct PolygonCalculatorWallDrawerModule {
    static void DrawWalls(const Polygon& polygon, const PolygonVisualizer& visualizer, MeshBuilder& builder);
};

/// Draws polygons into instances, section by section: fill, walls, then edges.
class PolygonCalculator {
public:
    static PolygonCalculator& Instance();

    static std::shared_ptr<PolygonInstance> CreatePolygonInstance(const PolygonVisualizer& visualizer,
                                                                  const Ref<Transform>& parent, Vector3 offset,
                                                                  Quaternion rotation,
                                                                  const Ref<Transform>& existingTransform = {});
    static void EnsureRendererArray(const PolygonVisualizer& visualizer, PolygonInstance& instance);
    static int GetSectionCount(const PolygonVisualizer& visualizer);
    static int GetMaterialCount(const PolygonVisualizer& visualizer);
    static void SetupMaterialsOfMeshRendererArray(const PolygonVisualizer& visualizer, PolygonInstance& instance);
    static void Cleanup(PolygonInstance& instance);
    void DrawPolygons(const std::vector<Polygon>& polygons, const PolygonVisualizer& visualizer,
                      PolygonInstance& instance, Color color);
    static void AddColorData(MeshBuilder& builder, Color color);

private:
    void Finish(const PolygonVisualizer& visualizer, Mesh& mesh, Color color);

    MeshBuilder _meshBuilder;
    PolygonCalculatorEdgeCornerModule _polygonCalculatorEdgeCornerModule = PolygonCalculatorEdgeCornerModule::New();
};

/// A look for polygon platforms: a world-textured fill, walls that extrude the outline in depth, and sprite sets for
/// the edges and corners of the outline.
class PolygonVisualizer final : public Asset, public Core::Components::IPolygonVisualizer {
public:
    static void Describe(Fields<PolygonVisualizer>& fields);

    std::shared_ptr<Core::Components::IPolygonRenderer> Visualize(std::vector<Polygon>& polygons, Vector3 offset,
                                                                  Quaternion rotation, bool final,
                                                                  const Ref<Transform>& parent, Color color) override;
    void UpdateVisuals(Core::Components::IPolygonRenderer& renderer, std::vector<Polygon>& polygons) override;
    /// A preview for editing tools.
    Ref<Texture> EditorVisual() const { return edgeMaterial ? edgeMaterial->texture : nullptr; }

    Ref<Material> edgeMaterial;
    Ref<Material> fillMaterial;
    Ref<Material> wallMaterial;
    float topEdgeOffset = 0, leftEdgeOffset = 0, rightEdgeOffset = 0, bottomEdgeOffset = 0;
    std::vector<Ref<Sprite>> topEdgeSprites, leftEdgeSprites, rightEdgeSprites, bottomEdgeSprites;
    std::vector<Ref<Sprite>> topLeftCornerSprites, topRightCornerSprites, bottomLeftCornerSprites,
        bottomRightCornerSprites;
    std::vector<Ref<Sprite>> topInnerLeftCornerSprites, topInnerRightCornerSprites, bottomInnerLeftCornerSprites,
        bottomInnerRightCornerSprites;
    float globalScale = 1;  ///< Below 0.0001 means unscaled.
    float edgeSpriteMinimumStretchValue = 0.5f;
    float innerTextureUVAngle = 0;  ///< Degrees.
    float innerTextureScale = 1;
    float edgeZOffset = -0.02f;
    float minimumEdgeDrawLength = 0;
    float minimumCornerAngle = 0;
    float maximumCornerAngle = 180;
    bool calculateNormals = false;
    bool calculateTangents = false;
    bool joinInnerOuterAndWallMeshesIntoOneObject = false;
};

/// Draws the polygons that it holds with a visualizer, on its own object, while enabled.
class PolygonRenderer final : public Behaviour {
public:
    struct Data {
        static void Describe(Fields<Data>& fields);
        bool IsValid() const { return bool(visualizer); }

        int subdivisionCount = 0;
        int cubicness = 0;
        std::vector<Polygon> polygons;
        Ref<PolygonVisualizer> visualizer;
        Color color = Color::White();
    };

    static void Describe(Fields<PolygonRenderer>& fields);

    void UpdateVisuals();
    void EnsureInstance();
    const std::shared_ptr<PolygonInstance>& Instance() const { return _polygonInstance; }

    Data data;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<PolygonInstance> _polygonInstance;
};

}  // namespace Korvel
