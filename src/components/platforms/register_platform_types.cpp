/*
 * Enters three platform components and one visualizer in a type registry by name. Components go in
 * as their definition types, not their data classes, and the shared base PlatformComponentData has
 * no entry of its own.
 */
#include "components/platforms/register_platform_types.h"

#include "components/platforms/basic_polygon_visualizer.h"
#include "components/platforms/platform_outline_component.h"
#include "components/platforms/polygon_component.h"
#include "engine/core/fields/type_registry.h"

namespace Korvel {

void RegisterPlatformTypes(TypeRegistry& types) {
    using namespace Core::Components;
    types.Add<PolygonComponent>("PolygonComponent")
        .Add<BezierPlatformComponent>("BezierPlatformComponent")
        .Add<PlatformOutlineComponent>("PlatformOutlineComponent")
        .Add<BasicPolygonVisualizer>("BasicPolygonVisualizer");
}

}  // namespace Korvel
