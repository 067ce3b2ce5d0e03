/*
 * Declares the call that makes the audio types known to a registry.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace Korvel
