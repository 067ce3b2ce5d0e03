/*
 * Asks SDL for the platform's directories and returns them as paths, while `SdlText` frees SDL's
 * strings. A missing user directory throws, but a fruitless folder search gives an empty path.
 */
#include "host/directories.h"

#include <memory>

#include <SDL.h>

#include "host/sdl_subsystem.h"

namespace Korvel::Host {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

std::filesystem::path UserDataDirectory(const char* game) {
    const SdlText directory(SDL_GetPrefPath("", game), SDL_free);
    if (!directory) throw SdlError("Cannot make the user's data directory");
    return directory.get();
}

std::filesystem::path FindFolderNearProgram(const char* name) {
    const SdlText program(SDL_GetBasePath(), SDL_free);
    if (!program) return {};
    // From `/opt/game/` this looks in `/opt/game` and `/opt`, but not in `/`, which has no
    // relative part.
    for (std::filesystem::path place = program.get(); place.has_relative_path(); place = place.parent_path()) {
        if (std::error_code ignored; std::filesystem::is_directory(place / name, ignored)) return place / name;
    }
    return {};
}

}  // namespace Korvel::Host
