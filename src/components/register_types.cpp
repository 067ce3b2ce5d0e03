/*
 * Fills one registry with the types of the effects and of all the component groups listed here, by
 * handing it to each group's own function in turn. A new group needs both its include and its
 * call.
 */
#include "components/register_types.h"

#include "components/bodies/register_body_types.h"
#include "components/cameras/register_camera_types.h"
#include "components/collectables/register_collectable_types.h"
#include "components/colliders/register_collider_types.h"
#include "components/joints/register_joint_types.h"
#include "components/logic/register_logic_types.h"
#include "components/movement/register_movement_types.h"
#include "components/platforms/register_platform_types.h"
#include "components/presentation/register_types.h"
#include "components/spawners/register_spawner_types.h"
#include "effects/register_types.h"

namespace Korvel {

void RegisterComponentTypes(TypeRegistry& types) {
    RegisterEffectTypes(types);
    RegisterCameraTypes(types);
    RegisterLogicTypes(types);
    RegisterSpawnerTypes(types);
    RegisterMovementTypes(types);
    RegisterColliderTypes(types);
    RegisterCollectableTypes(types);
    // Adds nine types: seven components and the two label groups that text templates use.
    RegisterPresentationTypes(types);
    RegisterJointTypes(types);
    RegisterBodyTypes(types);
    RegisterPlatformTypes(types);
}

}  // namespace Korvel
