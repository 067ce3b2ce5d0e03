#include "geometry/register_types.h"

#include "geometry/meshes/line_3d.h"
#include "geometry/meshes/line_3d_component.h"
#include "geometry/meshes/line_renderer_plus.h"
#include "geometry/meshes/rope.h"
#include "geometry/meshes/rope_physics.h"
#include "geometry/repeaters/bezier_repeater.h"
#include "level/register_types.h"

namespace Korvel {

void RegisterGeometryTypes(TypeRegistry& types) {
    RegisterLevelTypes(types);
    types.Add<Line3D>("Line3D").Add<Line3DComponent>("Line3DComponent");
    types.Add<BezierRepeaterComponent>("BezierRepeaterComponent").Add<BezierRepeater>("BezierRepeater");
    types.Add<LineRendererPlus>("LineRendererPlus").Add<Rope>("Rope").Add<RopePhysics>("RopePhysics");
}

}  // namespace Korvel
