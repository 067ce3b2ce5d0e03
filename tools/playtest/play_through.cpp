#include "playtest/play_through.h"

#include <atomic>
#include <filesystem>
#include <mutex>

#include "app/runtime.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "playtest/display.h"
#include "playtest/level_log.h"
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

/// Counts the errors logged, from any thread, and keeps the one to quote: the first that names the asset file it is
/// about, as "levels/level_16.json: /components/battery3: ..." does, since that says where to look; else the first. It
/// must outlive the world it watches.
class ErrorWatch {
public:
    /// Listens to the current world's log.
    void Watch() {
        _subscription = Log::Listen([this](const LogEntry& entry) {
            if (entry.level != LogLevel::Error || entry.message.starts_with(DamagedSaveNotice)) return;
            const std::scoped_lock lock(_mutex);
            if (_count++ == 0 || (!NamesAFile(_quoted) && NamesAFile(entry.message))) _quoted = entry.message;
        });
    }

    std::optional<std::string> Verdict() const {
        const std::scoped_lock lock(_mutex);
        if (_count == 0) return std::nullopt;
        return fmt::format("{} {} logged, {}: {}", _count, _count == 1 ? "error was" : "errors were",
                           _count == 1 || !NamesAFile(_quoted) ? "the first" : "the first to name a file", _quoted);
    }

private:
    /// Whether `message` starts with a file's path and a colon, as errors about an asset do.
    static bool NamesAFile(std::string_view message) {
        const std::size_t colon = message.find(": ");
        const std::string_view head = message.substr(0, colon);
        return colon != std::string_view::npos && head.find(' ') == std::string_view::npos &&
               std::filesystem::path(head).has_extension();
    }

    mutable std::mutex _mutex;
    int _count = 0;
    std::string _quoted;
    Log::Subscription _subscription;
};

/// Grants the coins of `--coins` once, as soon as the game's flow has started, and saves them as the debug menu does.
class CoinGrant {
public:
    explicit CoinGrant(int coins) : _coins(coins) {}

    void Apply() {
        if (_coins == 0) return;
        const Ref<HyperCasualSetup::UI::MenuManager> flow = View::Flow();
        if (!flow) return;
        HyperCasualSetup::AGameContext& context = *flow->Context();
        context.GameProgressValue().ChangeTotalScore(context, static_cast<float>(std::exchange(_coins, 0)));
        context.RequestSave();
    }

private:
    int _coins;
};

bool IsDone(const Settings& settings, const LevelLog& log) {
    return (settings.frames > 0 && Time::FrameCount() >= settings.frames) ||
           (settings.levels > 0 && log.FinishedLevels() >= settings.levels);
}

}  // namespace

std::optional<std::string> Play(const Settings& settings) {
    std::optional<Display> display;
    if (Display::IsWanted(settings)) display.emplace(settings);
    ErrorWatch errors;
    LevelLog log;
    const std::unique_ptr<ScriptedPlayer> player = MakePlayer(settings.player, settings.seed);
    std::optional<std::string> stall;
    CoinGrant grant(settings.coins);
    {
        App::Runtime runtime(settings.game);
        errors.Watch();
        Random::Seed(settings.seed);
        World::Get<Clock>().SetWallTime(StartDate);
        FrameRecord frame;
        World::On(FramePhase::Drawing, Unbound([&] {
                      if (!display) return;
                      const Stopwatch::time_point start = Stopwatch::now();
                      frame.drawn = display->Draw();
                      frame.work -= Stopwatch::now() - start;
                  }));

        runtime.Start();
        Stopwatch::time_point frameStart = Stopwatch::now();
        while (!IsDone(settings, log) && !runtime.IsQuitRequested()) {
            // Also where no flow ever started, as when the game can't start or a scene has no levels to win.
            if (settings.levels > 0 && log.FramesSinceProgress() > StallSeconds * settings.fps) {
                stall = fmt::format("The game made no progress for {} s of game time, in level {}.", StallSeconds,
                                    log.CurrentLevel());
                break;
            }
            grant.Apply();
            player->Act();
            frame = {};
            const Stopwatch::time_point stepStart = Stopwatch::now();
            runtime.Step(1.0f / static_cast<float>(settings.fps));
            frame.work += Stopwatch::now() - stepStart;
            if (display) display->Present();
            const Stopwatch::time_point frameEnd = Stopwatch::now();
            frame.whole = frameEnd - std::exchange(frameStart, frameEnd);
            log.AfterFrame(frame);
        }
        if (display) display->SaveLast();
    }
    if (std::optional<std::string> verdict = errors.Verdict()) return verdict;
    return stall;
}

}  // namespace Korvel::Playtest
