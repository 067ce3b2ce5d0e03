#include "engine/register_types.h"

#include "engine/render/register_render_types.h"

namespace Korvel {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);
}

}  // namespace Korvel
