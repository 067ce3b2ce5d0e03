/*
 * Declares the call that adds the AI kit's types to a registry.
 */
#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::AI {

void RegisterAITypes(TypeRegistry& types);

}  // namespace Korvel::AI
