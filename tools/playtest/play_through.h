#pragma once

#include <optional>
#include <string>

#include "playtest/settings.h"

namespace Korvel::Playtest {

/// One play-through, from boot to quit. Gives the reason it failed, if it did.
std::optional<std::string> Play(const Settings& settings);

}  // namespace Korvel::Playtest
