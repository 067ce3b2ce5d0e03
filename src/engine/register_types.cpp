/*
 * Passes one registry to seven registration functions in a fixed sequence, so a single call covers
 * them. A folder with a registration function of its own takes part only once its call is added
 * here.
 */
#include "engine/register_types.h"

#include "engine/animator/register_types.h"
#include "engine/audio/register_types.h"
#include "engine/navigation/register_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/register_ui_types.h"
#include "engine/video/register_types.h"

namespace Korvel {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAnimatorTypes(types);
    RegisterRenderTypes(types);
    RegisterAudioTypes(types);
    UI::RegisterUiTypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterVideoTypes(types);
}

}  // namespace Korvel
