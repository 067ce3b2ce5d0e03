/*
 * Answers polygon counts from the tallies a bake stores for each area, without reading the tile's
 * bytes.
 */
#include "engine/navigation/nav_mesh_data.h"

#include <numeric>

#include "engine/navigation/nav_mesh_tile.h"

namespace Korvel {

NavMeshData::NavMeshData() = default;
NavMeshData::~NavMeshData() = default;

bool NavMeshData::IsEmpty() const {
    return PolygonCount() == 0;
}

int NavMeshData::PolygonCount(int area) const {
    if (!_tile) return 0;
    // A negative area asks for the total; 32 and up give 0.
    if (area < 0) return std::accumulate(_tile->polygonsByArea.begin(), _tile->polygonsByArea.end(), 0);
    return area < NavMeshAreaCount ? _tile->polygonsByArea[static_cast<std::size_t>(area)] : 0;
}

}  // namespace Korvel
