#pragma once

#include "engine/core/function_ref.h"

namespace Korvel::Testing {

/// How often `work` allocates from the heap on this thread. Linking this in replaces the global `operator new`.
int CountAllocations(FunctionRef<void()> work);

}  // namespace Korvel::Testing
