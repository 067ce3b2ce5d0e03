/*
 * Enters the basic camera component in the type registry under its name.
 */
#include "components/cameras/register_camera_types.h"

#include "components/cameras/basic_camera_component.h"

namespace Korvel {

void RegisterCameraTypes(TypeRegistry& types) {
    using namespace Core::Components;
    types.Add<BasicCameraComponent>("BasicCameraComponent");
}

}  // namespace Korvel
