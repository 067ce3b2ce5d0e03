/*
 * Adds the line and rope types to a registry under fixed strings, the names that text assets
 * spell, once the level folder has added its own.
 */
#include "geometry/register_types.h"

#include "geometry/meshes/line_3d.h"
#include "geometry/meshes/line_3d_component.h"
#include "geometry/meshes/line_renderer_plus.h"
#include "geometry/meshes/rope.h"
#include "geometry/meshes/rope_physics.h"
#include "level/register_types.h"

namespace Korvel {

void RegisterGeometryTypes(TypeRegistry& types) {
    RegisterLevelTypes(types);
    types.Add<Line3D>("Line3D").Add<Line3DComponent>("Line3DComponent");
    types.Add<LineRendererPlus>("LineRendererPlus").Add<Rope>("Rope").Add<RopePhysics>("RopePhysics");
}

}  // namespace Korvel
