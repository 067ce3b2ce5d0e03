/*
 * Declares the spawner registration, with TypeRegistry only forward declared.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterSpawnerTypes(TypeRegistry& types);

}  // namespace Korvel
