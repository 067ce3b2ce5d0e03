#include "engine/register_types.h"


namespace Korvel {

void RegisterEngineTypes(TypeRegistry&) {
}

}  // namespace Korvel
