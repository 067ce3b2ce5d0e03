#include "host/sdl_subsystem.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Korvel::Host {

SdlError::SdlError(std::string_view attempt) : std::runtime_error(fmt::format("{} ({}).", attempt, SDL_GetError())) {}

SdlSubsystem::SdlSubsystem(std::uint32_t flags, std::string_view complaint) : _flags(flags) {
    // Signals are `QuitSignals`' business; a program without it must stay killable.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(flags) != 0) throw SdlError(complaint);
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(_flags);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace Korvel::Host
