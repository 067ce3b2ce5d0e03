#pragma once

#include <filesystem>
#include <string>

#include "engine/core/event.h"

namespace Korvel {

/// What the game and its host tell each other; reach it by `World::Get<Application>()`. Behaviours hear the notices
/// through their `OnApplication…` callbacks.
class Application {
public:
    /// Where saves, preferences and event logs go.
    std::filesystem::path dataDirectory;
    std::string version = "1.0";
    int targetFrameRate = 60;
    /// Set by the game to ask the host to quit.
    bool quitRequested = false;

    Event<bool> onFocus;  ///< Raised by the host with whether the game has the focus.
    Event<bool> onPause;  ///< Raised by the host with whether the game is in the background.
    Event<> onQuit;       ///< Raised by the host before anything is torn down.
};

}  // namespace Korvel
