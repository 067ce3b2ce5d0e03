/*
 * Gathers the registration of the game's types in one function, which hands the same registry to
 * each module's own function in turn. A new module's types are registered here only once its
 * function is added to the list.
 */
#include "game/register_types.h"

#include "economy/register_types.h"
#include "game/end_sequence/register_types.h"
#include "game/road/register_types.h"
#include "game/runner/register_types.h"
#include "game/shooter/batteries/register_types.h"
#include "game/shooter/factory/register_types.h"
#include "game/shooter/level_end/register_types.h"
#include "game/shooter/register_types.h"
#include "kits/register_types.h"

namespace Korvel {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterEconomyTypes(types);
    RegisterKitTypes(types);

    RegisterRoadTypes(types);
    RegisterRunnerTypes(types);
    RegisterEndSequenceTypes(types);
    RegisterShooterTypes(types);
    RegisterBatteryTypes(types);
    RegisterFactoryTypes(types);
    RegisterLevelEndTypes(types);
}

}  // namespace Korvel
