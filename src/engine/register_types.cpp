#include "engine/register_types.h"

#include "engine/render/register_render_types.h"
#include "engine/audio/register_types.h"

namespace Korvel {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);
    RegisterAudioTypes(types);
}

}  // namespace Korvel
