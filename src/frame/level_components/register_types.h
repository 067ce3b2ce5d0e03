/*
 * Declares the call that registers the frame's level components by name.
 */
#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::HyperCasualSetup {

void RegisterFrameComponentTypes(TypeRegistry& types);

}  // namespace Korvel::HyperCasualSetup
