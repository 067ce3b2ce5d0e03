#pragma once

#include <memory>
#include <vector>

#include "engine/core/fields/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Korvel {
class Transform;
}

namespace Korvel::Core::Components {

struct Corner {
    static void Describe(Fields<Corner>& fields);

    static std::vector<Vector2> CornerToVector2Array(const std::vector<Corner>& corners);

    bool operator==(const Corner&) const = default;

    Vector2 position;
};

/// One outline of a platform, in either winding, with how it is skinned and collides.
struct Polygon {
    static void Describe(Fields<Polygon>& fields);

    Polygon() = default;
    Polygon(std::vector<Corner> corners, float skinScale, bool noCollider, bool openShape, bool noFill, float height)
        : corners(std::move(corners)),
          noCollider(noCollider),
          skinScale(skinScale),
          openShape(openShape),
          noFill(noFill),
          height(height) {}

    /// The corners, and the first once more when `closedShape`.
    void AddPositions2List(std::vector<Vector2>& list, bool closedShape) const;
    std::vector<Vector2> ToVector2Array(bool closedShape) const;

    /// True for fewer than three corners, and for a clockwise outline (y up) or one of no area.
    static bool IsClockWise(const Polygon& polygon);
    /// Whether the point lies inside the outline, by its winding about it.
    static bool Contains(const Polygon& polygon, Vector2 position);

    bool operator==(const Polygon&) const = default;

    std::vector<Corner> corners;
    bool noCollider = false;
    float skinScale = 1.0f;  ///< Of the edge and corner sprites; below 0.0001 means unscaled.
    bool openShape = false;
    bool noFill = false;  ///< Collides as a strip along the corners instead of as the closed outline.
    float height = 0.0f;  ///< Depth of the side walls.
};

/// The visual object that a polygon visualizer made.
class IPolygonRenderer {
public:
    virtual ~IPolygonRenderer() = default;
    virtual Ref<Transform> GetTransform() const = 0;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

/// A look for polygons: it draws them into a visual object of its own making.
class IPolygonVisualizer {
public:
    virtual ~IPolygonVisualizer() = default;
    /// A new visual object under `parent` at the local pose (`offset`, `rotation`).
    virtual std::shared_ptr<IPolygonRenderer> Visualize(std::vector<Polygon>& polygons, Vector3 offset,
                                                        Quaternion rotation, bool final, const Ref<Transform>& parent,
                                                        Color color) = 0;
    /// Redraws a renderer that this visualizer made; ignores any other.
    virtual void UpdateVisuals(IPolygonRenderer& renderer, std::vector<Polygon>& polygons) = 0;
};

}  // namespace Korvel::Core::Components
