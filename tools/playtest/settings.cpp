/*
 * Fills the fields of Settings from the command line. Parse hands game.Parse a help text and a
 * callback that adds the playtest options to the game's own, each tied to a field, so an option
 * left out keeps that field's default. Values are checked as they are read, and a last check over
 * the whole command wants a limit on the run.
 */
#include "playtest/settings.h"

#include <CLI/CLI.hpp>

namespace Korvel::Playtest {
namespace {

// Matches the exact lower-case name, so "Greedy" is refused. Throwing CLI11's own error type lets
// a bad name be reported like any other bad option.
PlayerKind PlayerNamed(const std::string& name) {
    if (name == "greedy") return PlayerKind::Greedy;
    if (name == "idle") return PlayerKind::Idle;
    if (name == "monkey") return PlayerKind::Monkey;
    throw CLI::ValidationError("--player", "expected greedy, idle or monkey");
}

}  // namespace

std::optional<int> Settings::Parse(int argc, const char* const* argv) {
    constexpr const char* Description =
        "Plays Zorvex on a driven clock, as fast as it can, and prints a JSON line for each finished level. Fails if\n"
        "an error is logged or the game stops making progress. Without --data-dir it starts from a fresh save.\n"
        "With --draw it draws every frame in a window of --size, off-screen with SDL_VIDEODRIVER=offscreen, and\n"
        "adds the draw calls, triangles and frames per second of the real renderer to each line.";
    return game.Parse(argc, argv, Description, [this](CLI::App& command) {
        // Starts at 1, so "--frames 0" is refused and the 0 that means no limit comes only from
        // leaving the option out. The empty description keeps the range out of the help.
        const auto positive = CLI::Range(1, std::numeric_limits<int>::max()).description("");
        CLI::Option* frameLimit =
            command.add_option("--frames", frames, "Quit after this many frames")->check(positive);
        CLI::Option* levelLimit =
            command.add_option("--levels", levels, "Quit after this many finished levels")->check(positive);
        // The default_str here is only text for the help; the real default is the initialiser of
        // player, so change both together.
        command
            .add_option_function<std::string>(
                "--player", [this](const std::string& name) { player = PlayerNamed(name); },
                "Who plays: greedy, idle or monkey")
            ->type_name("NAME")
            ->default_str("greedy");
        command.add_option("--seed", seed, "Of the game's random numbers, and the monkey's")->capture_default_str();
        command.add_option("--fps", fps, "Frames per second of game time")->check(positive)->capture_default_str();
        command.add_option("--coins", coins, "Grant this many coins once the game has started")
            ->check(CLI::NonNegativeNumber);
        command.add_flag("--draw", draw, "Draw every frame in a window, and report what drawing took");
        // Kept so that --shot-every can need it: an interval without a folder is an error.
        CLI::Option* folder =
            command.add_option("--shots", shots, "Save the last frame here as a PNG")->type_name("DIR");
        command.add_option("--shot-every", shotEvery, "Also save one frame in this many")
            ->check(positive)
            ->needs(folder);
        // Runs after parsing, when the counts are known; one of the two is enough. The pointers
        // are captured by value because the enclosing lambda has returned by then.
        command.callback([frameLimit, levelLimit] {
            if (frameLimit->count() == 0 && levelLimit->count() == 0) {
                throw CLI::RequiredError("--frames or --levels");
            }
        });
    });
}

}  // namespace Korvel::Playtest
