#pragma once

#include <array>
#include <vector>

#include "engine/navigation/nav_mesh_data.h"

namespace Korvel {

/// The output of one bake: a serialised single-tile mesh, ready to be registered any number of times.
struct NavMeshData::Tile {
    std::vector<unsigned char> bytes;
    std::array<int, NavMeshAreaCount> polygonsByArea{};
};

}  // namespace Korvel
