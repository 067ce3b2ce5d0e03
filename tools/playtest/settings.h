#pragma once

#include <cstdint>

#include "app/options.h"

namespace Korvel::Playtest {

struct Settings {
    /// Gives an exit code if there is nothing to run.
    std::optional<int> Parse(int argc, const char* const* argv);

    App::Options game;
    int frames = 0;
    std::int64_t seed = 1;
    int fps = 60;
    std::filesystem::path shots;  ///< If empty, nothing is drawn.
    int shotEvery = 0;            ///< If 0, only the last frame is.
};

}  // namespace Korvel::Playtest
