/*
 * Reads the referenced value as an `int` on start and logs it.
 */
#include "level/holders/some_script.h"

#include "engine/core/log.h"

namespace Korvel {

void SomeScript::OnStart() {
    Log::Info("{}", someData.GetValue<int>());
}

}  // namespace Korvel
