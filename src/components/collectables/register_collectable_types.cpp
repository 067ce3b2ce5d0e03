/*
 * Adds the pickup behaviour and the collectable definition to a type registry, each under a text
 * name that repeats its C++ name.
 */
#include "components/collectables/register_collectable_types.h"

#include "components/collectables/collectable_behaviour.h"
#include "components/collectables/collectable_definition.h"

namespace Korvel {

void RegisterCollectableTypes(TypeRegistry& types) {
    using namespace HyperCasualSetup;
    types.Add<CollectableBehaviour>("CollectableBehaviour");
    types.Add<CollectableDefinition>("CollectableDefinition");
}

}  // namespace Korvel
