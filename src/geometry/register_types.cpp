#include "geometry/register_types.h"

#include "geometry/meshes/line_3d.h"
#include "geometry/meshes/line_3d_component.h"
#include "level/register_types.h"

namespace Korvel {

void RegisterGeometryTypes(TypeRegistry& types) {
    RegisterLevelTypes(types);
    types.Add<Line3D>("Line3D").Add<Line3DComponent>("Line3DComponent");
}

}  // namespace Korvel
