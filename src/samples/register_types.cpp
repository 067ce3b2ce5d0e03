#include "samples/register_types.h"

#include "devtools/register_types.h"
#include "game/register_types.h"
#include "idle/register_types.h"

namespace Korvel {

void RegisterSampleTypes(TypeRegistry& types) {
    RegisterGameTypes(types);
    RegisterIdleTypes(types);
    RegisterDevtoolsTypes(types);
}

}  // namespace Korvel
