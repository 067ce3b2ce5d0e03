#pragma once

#include <filesystem>

namespace Korvel::Host {

/// The user's own directory for this game's data, made if need be.
std::filesystem::path UserDataDirectory(const char* game);

/// The nearest folder of that name in or above the program's directory; empty if there is none.
std::filesystem::path FindFolderNearProgram(const char* name);

}  // namespace Korvel::Host
