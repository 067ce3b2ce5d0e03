/*
 * Declares the function that registers the camera component types.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterCameraTypes(TypeRegistry& types);

}  // namespace Korvel
