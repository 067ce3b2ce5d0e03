/*
 * Adds the joint components to a type registry, each under the name of its alias.
 */
#include "components/joints/register_joint_types.h"

#include "components/joints/fixed_joint_component.h"
#include "components/joints/hinge_joint_component.h"
#include "components/joints/slider_joint_component.h"
#include "components/joints/spring_joint_component.h"
#include "engine/core/fields/type_registry.h"

namespace Korvel {

void RegisterJointTypes(TypeRegistry& types) {
    using namespace Core::Components;
    // The string supplies the name, since the alias is only another spelling of a
    // ComponentDefinitionOf type.
    types.Add<FixedJointComponent>("FixedJointComponent");
    types.Add<HingeJointComponent>("HingeJointComponent");
    types.Add<SliderJointComponent>("SliderJointComponent");
    types.Add<SpringJointComponent>("SpringJointComponent");
}

}  // namespace Korvel
