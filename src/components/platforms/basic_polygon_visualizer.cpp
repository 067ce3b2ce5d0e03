/*
 * Builds one mesh out of a list of polygons and shows it through a mesh renderer. Visualize
 * creates the scene object, and later updates find its renderer again through the transform. For
 * each polygon the corners are put in clockwise order, triangulated, given normals and appended to
 * the builder; Flush then moves everything into the mesh. The corner list, the builder and the
 * shared triangulator are reused between polygons, so the order of the steps matters.
 */
#include "components/platforms/basic_polygon_visualizer.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Korvel::Core::Components {
namespace {

// A quarter turn counter-clockwise: (1, 0) becomes (0, 1). On a clockwise outline this points
// outwards.
Vector2 Left(Vector2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

void BasicPolygonVisualizer::MeshBuilder::AddVertices(const std::vector<Vector2>& points) {
    for (const Vector2 point : points) _vertices.push_back(Vector3(point, 0));
}

// Indices count from zero within a polygon. If four vertices came before it, its index 0 becomes
// 4.
void BasicPolygonVisualizer::MeshBuilder::AddTriangles(const std::vector<int>& triangles, int startingOffset) {
    for (const int index : triangles) _triangles.push_back(index + startingOffset);
}

// Exchanging each list with an empty one hands over the data and leaves the builder ready for the
// next call. At least one sub-mesh has to exist after Clear.
void BasicPolygonVisualizer::MeshBuilder::Flush(Mesh& mesh) {
    MeshData& data = mesh.Edit();
    data.Clear();
    data.positions = std::exchange(_vertices, {});
    data.uvs = std::exchange(_uvs, {});
    data.subMeshes.front() = std::exchange(_triangles, {});
    data.normals = std::exchange(_normals, {});
}

void BasicPolygonVisualizer::NormalBender::Describe(Fields<NormalBender>& fields) {
    fields.Add("z", &NormalBender::z);
}

void BasicPolygonVisualizer::Describe(Fields<BasicPolygonVisualizer>& fields) {
    fields.Base<Asset>()
        .Add("material", &BasicPolygonVisualizer::material)
        .Add("uvScale", &BasicPolygonVisualizer::uvScale)
        .Add("uvAngle", &BasicPolygonVisualizer::uvAngle)
        .Add("edgeNormals", &BasicPolygonVisualizer::edgeNormals)
        .Add("triangulationMode", &BasicPolygonVisualizer::triangulationMode);
}

std::shared_ptr<IPolygonRenderer> BasicPolygonVisualizer::Visualize(std::vector<Polygon>& polygons, Vector3 offset,
                                                                    Quaternion rotation, bool /*final*/,
                                                                    const Ref<Transform>& parent, Color /*color*/) {
    SceneObject& object = SceneObject::Create("polygon", parent);
    object.GetTransform().SetLocalPosition(offset);
    object.GetTransform().SetLocalRotation(rotation);
    UpdateVisuals(object.AddComponent<MeshRenderer>(), polygons);
    return std::make_shared<Renderer>(&object.GetTransform());
}

void BasicPolygonVisualizer::UpdateVisuals(IPolygonRenderer& renderer, std::vector<Polygon>& polygons) {
    const Ref<Transform> transform = renderer.GetTransform();
    // A renderer without a transform, or whose object has no MeshRenderer, is left as it is.
    if (const Ref<MeshRenderer> meshRenderer = transform ? transform->GetComponent<MeshRenderer>() : nullptr)
        UpdateVisuals(*meshRenderer, polygons);
}

void BasicPolygonVisualizer::UpdateVisuals(MeshRenderer& renderer, std::vector<Polygon>& polygons) {
    renderer.SetMaterial(material);
    Triangulator& triangulator = Triangulator::Instance();
    for (const Polygon& polygon : polygons) {
        // Fewer than three corners enclose no area. The check also guarantees UpdateCorners a last
        // corner to start from.
        if (polygon.corners.size() < 3) continue;
        UpdateCorners(polygon);
        std::vector<Vector2>& points = triangulator.Points();
        for (const Corner& corner : _corners) points.push_back(corner.position);

        // Taken before this polygon's vertices are added, because its triangles and normals are
        // all offset by it.
        const int start = _builder.CurrentVertexCount();
        _builder.AddVertices(points);
        AddEdgeNormals(points, start);
        const std::vector<int>& indices = triangulator.Triangulate(triangulationMode);
        // The extra points must follow the outline points directly, and come before
        // AddExtraNormals, which sizes the normals by the vertex count.
        _builder.AddVertices(triangulator.ExtraPoints());
        AddExtraNormals(triangulator.ExtraEdges(), start);
        _builder.AddTriangles(indices, start);
    }
    // The mesh is created once; later updates refill it.
    if (!renderer.mesh) renderer.SetOwnMesh(std::make_shared<Mesh>());
    _builder.Flush(*renderer.mesh);
}

void BasicPolygonVisualizer::UpdateCorners(const Polygon& polygon) {
    _corners.clear();
    float sum = 0;
    Vector2 previous = polygon.corners.back().position;
    for (const Corner& corner : polygon.corners) {
        // Adds up twice the signed area, positive for clockwise corners: the unit square (0, 0),
        // (0, 1), (1, 1), (1, 0) gives 2. Other outlines are reversed, which keeps the edge
        // normals pointing outwards.
        sum += (corner.position.x - previous.x) * (previous.y + corner.position.y);
        previous = corner.position;
    }
    if (sum > 0) {
        _corners = polygon.corners;
    } else {
        _corners.assign(polygon.corners.rbegin(), polygon.corners.rend());
    }
}

void BasicPolygonVisualizer::AddEdgeNormals(const std::vector<Vector2>& points, int start) {
    edgeNormals.Initialize();
    std::vector<Vector3>& normals = _builder.Normals();
    // Relies on the normals matching the vertices of the earlier polygons, so that the new entries
    // begin at `start`.
    normals.resize(normals.size() + points.size());
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero; corner 0
        // gets the last corner as its predecessor.
        const Vector2 before = points[(k + n - 1) % n], here = points[k], after = points[(k + 1) % n];
        const Vector2 in = Left(here - before).Normalized(), out = Left(after - here).Normalized();
        // The mean of the two edge normals. At corner (0, 0) of the clockwise unit square, (0, -1)
        // and (-1, 0) give about (-0.71, -0.71), the outward diagonal.
        normals[static_cast<std::size_t>(start) + k] = edgeNormals.Bend((in + out).Normalized());
    }
}

void BasicPolygonVisualizer::AddExtraNormals(const std::vector<Triangulator::ExtraEdgeDetails>& details, int start) {
    std::vector<Vector3>& normals = _builder.Normals();
    // Extra points without an edge detail keep this normal, which faces along negative z.
    normals.resize(static_cast<std::size_t>(_builder.CurrentVertexCount()), Vector3(0, 0, -1));
    const auto at = [&](int index) -> Vector3& {
        return normals.at(static_cast<std::size_t>(start) + static_cast<std::size_t>(index));
    };
    // An extra point on an edge blends the normals of the edge's ends: a lerp of 0.25 takes three
    // quarters of p1 and one quarter of p2. The result is not normalized again.
    for (const Triangulator::ExtraEdgeDetails& detail : details)
        at(detail.index) = at(detail.p1) + (at(detail.p2) - at(detail.p1)) * detail.lerp;
}

}  // namespace Korvel::Core::Components
