/*
 * Answers which levels are open at a week time and how long a window still lasts. The windows of
 * all levels are flattened into one sorted timeline, where each endpoint points to the set of
 * levels open from that moment. GetActiveLevels is then a binary search on data that
 * UpdateInternalStructure builds, so the timeline must be rebuilt after `levels` changes.
 */
#include "economy/challenges/challenge_data.h"

#include <algorithm>
#include <set>

#include "engine/core/error.h"
#include "engine/render/sprite.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

void ChallengeData::Interval::Describe(Fields<Interval>& fields) {
    fields.Add("start", &Interval::start).Add("duration", &Interval::duration);
}

void ChallengeData::Score::Describe(Fields<Score>& fields) {
    fields.Add("icon", &Score::icon).Add("value", &Score::value).Add("prize", &Score::prize);
}

void ChallengeData::Level::Describe(Fields<Level>& fields) {
    fields.Add("name", &Level::name)
        .Add("intervals", &Level::intervals)
        .Add("level", &Level::level)
        .Add("banner", &Level::banner)
        .Add("scoreKey", &Level::scoreKey)
        .Add("scores", &Level::scores);
}

void ChallengeData::Describe(Fields<ChallengeData>& fields) {
    fields.Add("levels", &ChallengeData::levels);
}

int ChallengeData::Level::GetLeftTime(int timeOffset, int& intervalIndex) const {
    // The search finds the first window starting after `timeOffset`, so the one before it is the
    // candidate. With a window at 100 lasting 50, time 120 gives 30, time 150 gives 0 and time 170
    // gives -20.
    const auto after = std::ranges::upper_bound(intervals, timeOffset, {}, &Interval::start);
    intervalIndex = static_cast<int>(after - intervals.begin()) - 1;
    if (intervalIndex < 0) return INT_MIN;
    return intervals[intervalIndex].End() - timeOffset;
}

const ChallengeData::Level* ChallengeData::TryGetLevel(Core::LevelId id) const {
    const auto found = std::ranges::find(levels, id, &Level::level);
    return found == levels.end() ? nullptr : &*found;
}

const std::vector<int>& ChallengeData::GetActiveLevels(int time) const {
    static const std::vector<int> none;
    const auto after = std::ranges::upper_bound(_endpoints, time, {}, &EndPoint::time);
    if (after == _endpoints.begin()) return none;
    // Endpoints left at -1 by a rebuild that threw give the empty list here. The returned
    // reference lasts only until the next rebuild.
    const int combination = std::prev(after)->combinationIndex;
    return combination >= 0 && combination < std::ssize(_combinations) ? _combinations[combination] : none;
}

void ChallengeData::UpdateInternalStructure() {
    _endpoints.clear();
    _combinations.clear();
    for (int i = 0; i < std::ssize(levels); ++i) {
        for (const Interval& interval : levels[i].intervals) {
            _endpoints.push_back({.level = i, .isStart = true, .time = interval.start});
            _endpoints.push_back({.level = i, .isStart = false, .time = interval.End()});
        }
    }
    // Starts go before ends of the same time, so that a window touching another of its level is caught too.
    std::ranges::stable_sort(_endpoints, {},
                             [](const EndPoint& point) { return std::pair(point.time, !point.isStart); });

    std::map<std::vector<int>, int> combinationKeys;
    std::set<int> open;
    // Endpoints of equal time are applied as one group and share the resulting set, so a lookup
    // never sees a half-applied moment. Windows [0, 100) of level 0 and [50, 150) of level 1 give
    // {0}, {0, 1}, {1} and {} at 0, 50, 100 and 150.
    for (std::size_t first = 0; first < _endpoints.size();) {
        std::size_t last = first;
        for (; last < _endpoints.size() && _endpoints[last].time == _endpoints[first].time; ++last) {
            const EndPoint& point = _endpoints[last];
            const bool changed = point.isStart ? open.insert(point.level).second : open.erase(point.level) == 1;
            if (!changed) throw InvalidOperation("Time intervals are not arranged correctly.");
        }
        std::vector<int> key(open.begin(), open.end());
        const auto [entry, added] = combinationKeys.try_emplace(key, static_cast<int>(_combinations.size()));
        if (added) _combinations.push_back(std::move(key));
        for (std::size_t i = first; i < last; ++i) _endpoints[i].combinationIndex = entry->second;
        first = last;
    }
}

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
