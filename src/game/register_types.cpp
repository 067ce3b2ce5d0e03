#include "game/register_types.h"

#include "economy/register_types.h"
#include "game/road/register_types.h"
#include "game/runner/register_types.h"
#include "game/shooter/register_types.h"
#include "kits/register_types.h"

namespace Korvel {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterEconomyTypes(types);
    RegisterKitTypes(types);

    RegisterRoadTypes(types);
    RegisterRunnerTypes(types);
    RegisterShooterTypes(types);
}

}  // namespace Korvel
