#pragma once

#include <optional>

#include "engine/core/math/vector.h"

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::Playtest {

/// How much of its level's end a run achieved, from 0 to 1: on the treasure run, the share of the chest's way to the
/// zone that opens it (1 once it opens); on the walls, the share of the rows that the runner got past (1 at the car).
/// Both come from what the level's end knows: the walls from the row that their run ended at, the treasure run from
/// its chest. It notes where the chest stands before anything moves it, so watch it from the level's start.
class EndProgress {
public:
    /// Forgets the last level's end.
    void Reset();
    /// Call on each frame of the level.
    void Watch(const Core::LevelPlayer& level);
    /// 0 for a level without an end of either kind; the walls count once their run has ended.
    float Measure(const Core::LevelPlayer& level) const;

private:
    float MeasureTreasure(const Core::LevelPlayer& level) const;

    std::optional<Vector3> _chestStart;
};

}  // namespace Korvel::Playtest
