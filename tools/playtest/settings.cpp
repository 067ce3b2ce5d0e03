#include "playtest/settings.h"

#include <CLI/CLI.hpp>

namespace Korvel::Playtest {

std::optional<int> Settings::Parse(int argc, const char* const* argv) {
    constexpr const char* Description =
        "Runs Zorvex with no window, on a driven clock, as fast as it can. Fails if an error is logged.\n"
        "Without --data-dir it starts from a fresh save.";
    return game.Parse(argc, argv, Description, [this](CLI::App& command) {
        const auto positive = CLI::Range(1, std::numeric_limits<int>::max()).description("");
        command.add_option("--frames", frames, "Quit after this many frames")->check(positive)->required();
        command.add_option("--seed", seed, "Of the game's random numbers")->capture_default_str();
        command.add_option("--fps", fps, "Frames per second of game time")->check(positive)->capture_default_str();
        CLI::Option* folder =
            command.add_option("--shots", shots, "Save the last frame here as a PNG")->type_name("DIR");
        command.add_option("--shot-every", shotEvery, "Also save one frame in this many")
            ->check(positive)
            ->needs(folder);
    });
}

}  // namespace Korvel::Playtest
