#include "playtest/play_through.h"

#include <atomic>
#include <mutex>

#include "app/runtime.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "playtest/level_log.h"
#include "playtest/photographer.h"
#include "playtest/players.h"
#include "playtest/view.h"

namespace Korvel::Playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// Every run starts on the same day, so that the date can't change its course.
constexpr std::chrono::sys_days StartDate = std::chrono::year(2025) / 1 / 1;
/// Game time in which a level must start or be won. The longest level, with its menus, takes a fraction of it.
constexpr int StallSeconds = 300;
/// What a save that can't be read logs before the game falls back on its backup: expected of a damaged save.
constexpr std::string_view DamagedSaveNotice = "DiskSaveManager::";

/// Counts the errors logged, from any thread, and keeps the first. It must outlive the world it watches.
class ErrorWatch {
public:
    /// Listens to the current world's log.
    void Watch() {
        _subscription = Log::Listen([this](const LogEntry& entry) {
            if (entry.level != LogLevel::Error || entry.message.starts_with(DamagedSaveNotice)) return;
            const std::scoped_lock lock(_mutex);
            if (_count++ == 0) _first = entry.message;
        });
    }

    std::optional<std::string> Verdict() const {
        const std::scoped_lock lock(_mutex);
        if (_count == 0) return std::nullopt;
        return fmt::format("{} {} logged, the first: {}", _count, _count == 1 ? "error was" : "errors were", _first);
    }

private:
    mutable std::mutex _mutex;
    int _count = 0;
    std::string _first;
    Log::Subscription _subscription;
};

bool IsShotDue(const Settings& settings) {
    const int frame = Time::FrameCount();
    return frame == settings.frames || (settings.shotEvery > 0 && frame % settings.shotEvery == 0);
}

bool IsDone(const Settings& settings, const LevelLog& log) {
    return (settings.frames > 0 && Time::FrameCount() >= settings.frames) ||
           (settings.levels > 0 && log.FinishedLevels() >= settings.levels);
}

}  // namespace

std::optional<std::string> Play(const Settings& settings) {
    std::optional<Photographer> photographer;
    if (!settings.shots.empty()) photographer.emplace(settings.shots, settings.game.size);
    ErrorWatch errors;
    LevelLog log;
    const std::unique_ptr<ScriptedPlayer> player = MakePlayer(settings.player, settings.seed);
    std::optional<std::string> stall;
    {
        App::Runtime runtime(settings.game);
        errors.Watch();
        Random::Seed(settings.seed);
        World::Get<Clock>().SetWallTime(StartDate);
        Stopwatch::duration drawing{};
        World::On(FramePhase::Drawing, Unbound([&] {
                      if (!photographer || !IsShotDue(settings)) return;
                      const Stopwatch::time_point start = Stopwatch::now();
                      photographer->Shoot();
                      drawing += Stopwatch::now() - start;
                  }));

        runtime.Start();
        while (!IsDone(settings, log) && !runtime.IsQuitRequested()) {
            if (log.FramesSinceProgress() > StallSeconds * settings.fps && View::Flow()) {
                stall = fmt::format("The game made no progress for {} s of game time, in level {}.", StallSeconds,
                                    log.CurrentLevel());
                break;
            }
            player->Act();
            drawing = {};
            const Stopwatch::time_point start = Stopwatch::now();
            runtime.Step(1.0f / static_cast<float>(settings.fps));
            log.AfterFrame(Stopwatch::now() - start - drawing);
        }
    }
    if (std::optional<std::string> verdict = errors.Verdict()) return verdict;
    return stall;
}

}  // namespace Korvel::Playtest
