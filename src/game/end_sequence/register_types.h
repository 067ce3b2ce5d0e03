/*
 * Declares the call that registers the end sequence's types.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterEndSequenceTypes(TypeRegistry& types);

}  // namespace Korvel
