#include <atomic>

#include "app/runtime.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/temporary_directory.h"
#include "engine/core/time.h"
#include "playtest/photographer.h"
#include "playtest/settings.h"

namespace Korvel::Playtest {
namespace {

/// Every run starts on the same day, so that the date can't change its course.
constexpr std::chrono::sys_days StartDate = std::chrono::year(2025) / 1 / 1;

bool IsShotDue(const Settings& settings) {
    const int frame = Time::FrameCount();
    return frame == settings.frames || (settings.shotEvery > 0 && frame % settings.shotEvery == 0);
}

/// Gives the number of errors logged, up to the very end of the world.
int Play(const Settings& settings) {
    std::optional<Photographer> photographer;
    if (!settings.shots.empty()) photographer.emplace(settings.shots, settings.game.size);

    std::atomic<int> errors = 0;
    Log::Subscription watch;
    {
        App::Runtime runtime(settings.game);
        watch = Log::Listen([&](const LogEntry& entry) { errors += entry.level == LogLevel::Error; });
        Random::Seed(settings.seed);
        World::Get<Clock>().SetWallTime(StartDate);
        World::On(FramePhase::Drawing, Unbound([&] {
                      if (photographer && IsShotDue(settings)) photographer->Shoot();
                  }));

        runtime.Start();
        while (Time::FrameCount() < settings.frames && !runtime.IsQuitRequested()) runtime.Step(1.0f / settings.fps);
    }
    return errors;
}

}  // namespace
}  // namespace Korvel::Playtest

int main(int argc, char** argv) try {
    using namespace Korvel;

    Playtest::Settings settings;
    if (const auto exitCode = settings.Parse(argc, argv)) return *exitCode;
    std::optional<TemporaryDirectory> freshSave;
    if (settings.game.dataDirectory.empty()) settings.game.dataDirectory = freshSave.emplace().Path();

    const int errors = Playtest::Play(settings);
    if (errors > 0) Log::Error("The run failed, with {} logged {}.", errors, errors == 1 ? "error" : "errors");
    return errors > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    Korvel::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
