#pragma once

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/items/prize_data.h"
#include "level/catalogue/level_id.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

/// Special levels offered on a weekly timetable, with score thresholds that give prizes.
///
/// Times are week seconds: seconds since Sunday 00:00 of the current week in local time, 0 to 604 799.
class ChallengeData : public Asset {
public:
    static constexpr std::string_view c_savePrefix = "chlng:";
    static constexpr int SecondsPerWeek = 7 * 24 * 60 * 60;

    /// A window of the week, covering [start, End).
    struct Interval {
        static void Describe(Fields<Interval>& fields);
        int End() const { return start + duration; }

        int start = 0;
        int duration = 0;
    };

    /// A threshold of the level challenge, and what reaching it gives.
    struct Score {
        static void Describe(Fields<Score>& fields);

        Ref<Sprite> icon;
        float value = 0;
        PrizeData prize;
    };

    struct Level {
        static void Describe(Fields<Level>& fields);

        /// Seconds left of the window that starts at `timeOffset` or last before it; negative once past its end.
        /// Before the first window `intervalIndex` is -1 and the result the smallest `int`.
        int GetLeftTime(int timeOffset, int& intervalIndex) const;

        std::string name;
        std::vector<Interval> intervals;  ///< Sorted by start.
        Core::LevelId level;
        Ref<Sprite> banner;
        std::string scoreKey;
        std::vector<Score> scores;  ///< Thresholds in rising order.
    };

    /// Where a window begins or ends, and which set of levels is open from there on.
    struct EndPoint {
        int level = 0;
        bool isStart = false;
        int time = 0;
        int combinationIndex = -1;
    };

    static void Describe(Fields<ChallengeData>& fields);

    /// The first level that plays `id`; null when none does.
    const Level* TryGetLevel(Core::LevelId id) const;
    /// The indexes of the levels open at week time `time`, in rising order.
    const std::vector<int>& GetActiveLevels(int time) const;
    /// Rebuilds the timeline from `levels`. Throws when windows of one level overlap or touch.
    void UpdateInternalStructure();

    std::vector<Level> levels;

protected:
    void OnLoaded() override { UpdateInternalStructure(); }

private:
    std::vector<EndPoint> _endpoints;
    std::vector<std::vector<int>> _combinations;
};

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
