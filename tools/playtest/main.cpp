/*
 * Runs one play-through and turns its outcome into the exit code: parsing may end it early, and a
 * failure message or an exception is logged and gives failure.
 */
#include "engine/core/log.h"
#include "engine/core/temporary_directory.h"
#include "playtest/play_through.h"
#include "playtest/settings.h"

int main(int argc, char** argv) try {
    using namespace Korvel;

    Playtest::Settings settings;
    if (const auto exitCode = settings.Parse(argc, argv)) return *exitCode;
    // Declared at this level so that it outlives `Play`.
    std::optional<TemporaryDirectory> freshSave;
    if (settings.game.dataDirectory.empty()) settings.game.dataDirectory = freshSave.emplace().Path();

    if (const std::optional<std::string> failure = Playtest::Play(settings)) {
        Log::Error("The run failed: {}", *failure);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Korvel::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
