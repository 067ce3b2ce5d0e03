#pragma once

#include <memory>

#include "components/platforms/platform_component_data.h"

namespace Korvel {
class BezierPath3D;
}

namespace Korvel::Core::Components {

/// A platform of polygons written corner by corner, which may be rounded into smooth closed curves.
class PolygonComponentData final : public PlatformComponentData {
public:
    static void Describe(Fields<PolygonComponentData>& fields);

    PolygonComponentData() { subdivisionCount = 1; }

    /// A triangle pointing up.
    static std::vector<Polygon> DefaultPolygon();

    /// Rounded once, and kept for this platform alone.
    std::vector<Polygon>& GetPolygons() override;

    std::vector<Polygon> polygons;
    float cubicness = 0.3f;  ///< Of the rounding curve's controls.

private:
    std::optional<std::vector<Polygon>> _subdivided;
};
using PolygonComponent = ComponentDefinitionOf<PolygonComponentData>;

/// A platform whose one outline is sampled from a path.
class BezierPlatformComponentData final : public PlatformComponentData {
public:
    static void Describe(Fields<BezierPlatformComponentData>& fields);

    BezierPlatformComponentData() { subdivisionCount = 6; }

    std::vector<Polygon>& GetPolygons() override;

    std::shared_ptr<BezierPath3D> bezierData;

private:
    std::vector<Polygon> _sampled;
};
using BezierPlatformComponent = ComponentDefinitionOf<BezierPlatformComponentData>;

}  // namespace Korvel::Core::Components
