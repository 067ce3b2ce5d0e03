#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "host/gl/render_stats.h"
#include "playtest/end_progress.h"

namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::Shooter {
class GameComponentData;
}

namespace Korvel::Playtest {

/// What one finished level showed, as one JSON line.
struct LevelLine {
    std::string ToJson() const;

    int level = 0;  ///< From 1.
    float coinsBefore = 0;
    float coins = 0;
    float earned = 0;
    float damage = 0;
    float fireRate = 0;
    float range = 0;
    /// The level of each upgrade as the run starts, by name, in the order of its menu.
    std::vector<std::pair<std::string, int>> upgrades;
    int gates = 0;
    int batteries = 0;
    float batteryTotal = 0;  ///< The levels of the batteries sent, which set the treasure run's countdown.
    int mergedLevel = 0;
    float endProgress = 0;  ///< How much of the level's end the run achieved, from 0 to 1.
    int frames = 0;
    double loadMs = 0;
    double frameMsP50 = 0;
    double frameMsP99 = 0;
    int objects = 0;
    long rssKb = 0;
    /// Over the frames from the level's start to its end, when each was drawn on the graphics device.
    struct Drawing {
        int drawCallsMax = 0;
        int drawCallsP50 = 0;
        int trianglesMax = 0;
        int trianglesP50 = 0;
        double fps = 0;  ///< Frames in a second of the wall clock, drawing and presenting included.
    };
    std::optional<Drawing> drawing;
};

/// How one frame went.
struct FrameRecord {
    using Milliseconds = std::chrono::duration<double, std::milli>;

    Milliseconds work{};   ///< The game's own, drawing aside.
    Milliseconds whole{};  ///< From its start to its start of the next, drawing and presenting included.
    std::optional<Host::RenderStats> drawn;
};

/// Follows the game from level to level, and writes a line for each level won. Told about every frame, it measures
/// loading as the frames in which the flow was busy, a level's frame times over its run, and its drawing over all
/// of its frames from its start to its end.
class LevelLog {
public:
    using Milliseconds = FrameRecord::Milliseconds;

    /// Call after each frame.
    void AfterFrame(const FrameRecord& frame);

    int FinishedLevels() const { return _finished; }
    /// Frames since a level last started or was won.
    int FramesSinceProgress() const { return _framesSinceProgress; }
    /// The number of the level in play, or of the last one.
    int CurrentLevel() const { return _line.level; }

private:
    void Watch();
    void OnLevelStarted(HyperCasualSetup::BaseLevelPlayer& player);
    void OnRunStarted(const Shooter::GameComponentData& game);
    void OnLevelWon();
    void Publish();
    void PublishDrawing();

    bool _watching = false;
    Ref<HyperCasualSetup::BaseLevelPlayer> _player;
    bool _running = false;
    bool _won = false;
    LevelLine _line;
    EndProgress _end;
    Milliseconds _loading{};
    std::vector<double> _frameTimes;
    std::vector<Host::RenderStats> _drawn;
    Milliseconds _drawnTime{};  ///< The whole time of the frames drawn.
    int _finished = 0;
    int _framesSinceProgress = 0;
};

}  // namespace Korvel::Playtest
