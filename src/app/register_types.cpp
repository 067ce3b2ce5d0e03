/*
 * Registers the app's types by passing the registry to RegisterSampleTypes.
 */
#include "app/register_types.h"

#include "samples/register_types.h"

namespace Korvel {

void RegisterAppTypes(TypeRegistry& types) {
    RegisterSampleTypes(types);
}

}  // namespace Korvel
