#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "geometry/planar/polygon.h"
#include "geometry/planar/triangulator.h"

namespace Korvel::Core::Components {

/// Draws polygons as one flat mesh of one material, with the rim's normals bent outward so that light rounds the
/// edges. It makes no texture coordinates and ignores colours.
class BasicPolygonVisualizer final : public Asset, public IPolygonVisualizer {
public:
    /// Collects the mesh of every polygon drawn together.
    class MeshBuilder {
    public:
        int CurrentVertexCount() const { return static_cast<int>(_vertices.size()); }
        void AddVertices(const std::vector<Vector3>& points) {
            _vertices.insert(_vertices.end(), points.begin(), points.end());
        }
        void AddVertices(const std::vector<Vector2>& points);
        void AddTriangles(const std::vector<int>& triangles, int startingOffset);
        std::vector<Vector3>& Normals() { return _normals; }
        /// Writes everything into `mesh` and empties the lists.
        void Flush(Mesh& mesh);

    private:
        std::vector<Vector3> _vertices;
        std::vector<int> _triangles;
        std::vector<Vector3> _normals;
        std::vector<Vector2> _uvs;
    };

    /// Tilts a rim normal toward the viewer, at -z, by `z`.
    struct NormalBender {
        static void Describe(Fields<NormalBender>& fields);

        NormalBender() = default;
        explicit NormalBender(float tilt) : z(tilt) {}

        void Initialize() { _xyMult = std::sqrt(std::max(0.0f, 1 - z * z)); }
        Vector3 Bend(Vector2 normal) const { return {normal.x * _xyMult, normal.y * _xyMult, -z}; }

        float z = 0.0f;

    private:
        float _xyMult = 1.0f;
    };

    /// The object it drew into; always white.
    class Renderer final : public IPolygonRenderer {
    public:
        explicit Renderer(Ref<Transform> transform) : _trasform(std::move(transform)) {}

        Ref<Transform> GetTransform() const override { return _trasform; }
        Color GetColor() const override { return Color::White(); }
        void SetColor(Color /*color*/) override {}

    private:
        Ref<Transform> _trasform;
    };

    static void Describe(Fields<BasicPolygonVisualizer>& fields);

    std::shared_ptr<IPolygonRenderer> Visualize(std::vector<Polygon>& polygons, Vector3 offset, Quaternion rotation,
                                                bool final, const Ref<Transform>& parent, Color color) override;
    void UpdateVisuals(IPolygonRenderer& renderer, std::vector<Polygon>& polygons) override;
    void UpdateVisuals(MeshRenderer& renderer, std::vector<Polygon>& polygons);

    Ref<Material> material;
    float uvScale = 1.0f;
    float uvAngle = 0.0f;
    NormalBender edgeNormals;
    Triangulator::Mode triangulationMode = Triangulator::Mode::Simple;

private:
    /// Puts the polygon's corners into `_corners`, clockwise with y up, as the midpoint modes need.
    void UpdateCorners(const Polygon& polygon);
    void AddEdgeNormals(const std::vector<Vector2>& points, int start);
    void AddExtraNormals(const std::vector<Triangulator::ExtraEdgeDetails>& details, int start);

    MeshBuilder _builder;
    std::vector<Corner> _corners;
};

}  // namespace Korvel::Core::Components
