#pragma once

namespace Korvel {

class TypeRegistry;

/// The platformer kit's characters, modules, attacks, cameras, ragdolls and deformers.
void RegisterPlatformerTypes(TypeRegistry& types);

}  // namespace Korvel
