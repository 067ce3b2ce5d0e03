#pragma once

#include <cstdint>

#include "app/options.h"

namespace Korvel::Playtest {

/// Who plays: how much of the game a scripted player takes part in.
enum class PlayerKind {
    Greedy,  ///< Aims, chooses the best of what the road offers, and buys what it can.
    Idle,    ///< Taps only what it must to go on.
    Monkey,  ///< Taps, swipes, pauses and looks away at random, and still goes on.
};

struct Settings {
    /// Gives an exit code if there is nothing to run.
    std::optional<int> Parse(int argc, const char* const* argv);

    App::Options game;
    int frames = 0;  ///< If 0, no limit.
    int levels = 0;  ///< Finished levels to play; if 0, no limit.
    PlayerKind player = PlayerKind::Greedy;
    std::int64_t seed = 1;
    int fps = 60;
    int coins = 0;                ///< Granted once the game has started, as the debug menu grants them.
    bool draw = false;            ///< Every frame, in a window; else only the frames that are saved.
    std::filesystem::path shots;  ///< If empty, no frame is saved.
    int shotEvery = 0;            ///< If 0, only the last frame is.
};

}  // namespace Korvel::Playtest
