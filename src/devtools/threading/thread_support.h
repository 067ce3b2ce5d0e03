#pragma once

#include <functional>
#include <string_view>

#include "engine/core/function_ref.h"

namespace Korvel::Threading {

using Action = std::function<void()>;

/// As the system's niceness.
enum class ThreadPriority { BelowNormal = 5, Lowest = 19 };

/// Names the calling thread, as far as the system has room, and lowers its priority.
void BecomeBackgroundThread(std::string_view name, ThreadPriority priority);

/// Runs `work`. If it throws, logs `complaint` and then the error.
void RunLogged(FunctionRef<void()> work, std::string_view complaint);

}  // namespace Korvel::Threading
