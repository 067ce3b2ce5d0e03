/*
 * Supplies the outlines for two kinds of platform, one from written corners and one from a path.
 * The first computes its polygons once and keeps them, while the second samples its path again at
 * each call.
 */
#include "components/platforms/polygon_component.h"

#include "components/platforms/polygon_utilities.h"
#include "geometry/paths/bezier_path_3d.h"

namespace Korvel::Core::Components {

void PolygonComponentData::Describe(Fields<PolygonComponentData>& fields) {
    fields.Base<PlatformComponentData>()
        .Add("polygons", &PolygonComponentData::polygons)
        .Add("cubicness", &PolygonComponentData::cubicness);
}

std::vector<Polygon> PolygonComponentData::DefaultPolygon() {
    return {Polygon({{{0, 1}}, {{-1, -1}}, {{1, -1}}}, 1, false, false, false, 0)};
}

std::vector<Polygon>& PolygonComponentData::GetPolygons() {
    // Later changes to polygons, subdivisionCount or cubicness have no effect once this is filled.
    if (!_subdivided) _subdivided = PolygonUtilities::GetSubdividedPolygon(polygons, subdivisionCount, cubicness);
    return *_subdivided;
}

void BezierPlatformComponentData::Describe(Fields<BezierPlatformComponentData>& fields) {
    fields.Base<PlatformComponentData>().Add("bezierData", &BezierPlatformComponentData::bezierData);
}

std::vector<Polygon>& BezierPlatformComponentData::GetPolygons() {
    std::vector<Corner> corners;
    if (bezierData && bezierData->PointCount() > 1) {
        // A count of 6 gives a step of 1/6; zero or less counts as 1, which avoids dividing by
        // zero.
        const float step = 1.0f / float(std::max(subdivisionCount, 1));
        auto walk = bezierData->GetEnumerator(step);
        while (walk.MoveForwardByPercent(step)) corners.push_back({walk.CurrentPoint().XY()});
    }
    // A missing path or one with fewer than two points gives one polygon without corners.
    _sampled = {Polygon(std::move(corners), 1, false, false, false, 0)};
    return _sampled;
}

}  // namespace Korvel::Core::Components
