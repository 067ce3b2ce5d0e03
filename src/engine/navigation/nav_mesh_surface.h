#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Korvel::NavMeshSurface {

// Walking on the registered meshes, for agents.

/// The nearest point of any mesh within `extents` of `point` on each axis.
std::optional<Vector3> Project(Vector3 point, Vector3 extents, int areaMask);
/// Slides from `from`, which must be on a mesh, towards `to` along the surface; where it ends. Empty off the mesh.
std::optional<Vector3> Slide(Vector3 from, Vector3 to, int areaMask);

}  // namespace Korvel::NavMeshSurface
