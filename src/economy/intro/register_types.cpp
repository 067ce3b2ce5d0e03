/*
 * Adds the intro's scene host to a type registry under its class name.
 */
#include "economy/intro/register_types.h"

#include "economy/intro/intro_scene_manager.h"

namespace Korvel::HyperCasualSetup {

void RegisterIntroTypes(TypeRegistry& types) {
    types.Add<IntroSceneManager>("IntroSceneManager");
}

}  // namespace Korvel::HyperCasualSetup
