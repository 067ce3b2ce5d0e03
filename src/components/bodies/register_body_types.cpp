/*
 * Adds the body components to the type registry, each under a string equal to its C++ name. For
 * PhysicalComplex that is the ComponentDefinitionOf alias, not PhysicalComplexData.
 */
#include "components/bodies/register_body_types.h"

#include "components/bodies/physical_complex.h"
#include "components/bodies/rigidbody_2d_instantiater_component.h"
#include "components/bodies/rope_2d_component.h"
#include "engine/core/fields/type_registry.h"

namespace Korvel {

void RegisterBodyTypes(TypeRegistry& types) {
    using namespace Core::Components;
    types.Add<PhysicalComplex>("PhysicalComplex");
    types.Add<Rigidbody2DInstantiaterComponent>("Rigidbody2DInstantiaterComponent");
    types.Add<Rigidbody2DOperationsComponent>("Rigidbody2DOperationsComponent");
    types.Add<Rope2DComponent>("Rope2DComponent");
}

}  // namespace Korvel
