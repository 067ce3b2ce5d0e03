/*
 * Extends an authored level set with an endless run of random levels that repeat authored ones.
 * The last authored entry in or before the start world is the anchor: random ids go on from it in
 * the same world, and linear indexes go on from the playable count up to it. Ids before that point
 * are left to BaseLevelSet, and GetOriginalID picks the authored level behind a random id from a
 * cached pool. Once random levels are enabled, a set with no entry up to the start world makes
 * these lookups throw.
 */
#include "frame/levels/level_set.h"

#include <algorithm>

namespace Korvel::HyperCasualSetup {
namespace {

using Core::LevelId;

/// The number of playable entries up to and including this one.
int PlayableThrough(const Core::LevelAssetRef& entry) {
    // A negative LinearId holds the complement of the count so far. LinearId 4 gives 5, and an
    // entry after it that holds -6 gives ~(-6) = 5 too, so it adds nothing.
    return entry.LinearId >= 0 ? entry.LinearId + 1 : ~entry.LinearId;
}

// Moves the level by a difference but sets the sublevel outright; the world stays.
LevelId Moved(LevelId id, int levels, int subLevel) {
    id.SetLevel(id.Level() + levels);
    id.SetSubLevel(subLevel);
    return id;
}

}  // namespace

void LevelSet::Describe(Fields<LevelSet>& fields) {
    fields.Base<BaseLevelSet>().Add("randomConfiguration", &LevelSet::randomConfiguration);
}

bool LevelSet::TryIncreaseLevel(ID& id) const {
    if (!randomConfiguration.enabled) return BaseLevelSet::TryIncreaseLevel(id);
    if (IsRandomID(id)) {
        const int subLevel = id.SubLevel() + 1;
        // With 3 sublevels for each level, sublevel 1 goes to 2, and sublevel 2 goes to sublevel 0
        // of the next level.
        id = subLevel < randomConfiguration.subLevelPerLevel ? Moved(id, 0, subLevel) : Moved(id, 1, 0);
        return true;
    }
    // An id past the start world, or one that the set does not hold, has no next level and stays
    // unchanged.
    if (id.World() > randomConfiguration.startWorld || Levels().GetIndex(id) < 0) return false;
    // A step that fails or lands past the last authored level enters the random run instead.
    if (!BaseLevelSet::TryIncreaseLevel(id) || id > LastAuthoredId()) id = FirstRandomId();
    return true;
}

bool LevelSet::TryDecreaseLevel(ID& id) const {
    if (!IsRandomID(id)) return BaseLevelSet::TryDecreaseLevel(id);
    id = PreviousOfRandom(id);
    return true;
}

std::vector<LevelId> LevelSet::GetDependencies(ID target) const {
    return TryDecreaseLevel(target) ? std::vector{target} : std::vector<ID>();
}

LevelId LevelSet::ToNearestLevelId(ID id) const {
    return IsRandomID(id) ? id : BaseLevelSet::ToNearestLevelId(id);
}

bool LevelSet::TryGetLinearIndex(ID id, int& index) const {
    if (IsRandomID(id)) {
        index = RandomLinearIndex(id);
        return true;
    }
    const bool isBeyondReach = randomConfiguration.enabled && id.World() > randomConfiguration.startWorld;
    const bool found = !isBeyondReach && BaseLevelSet::TryGetLinearIndex(id, index) && index >= 0;
    // The base may have written an index that is rejected here, so it is reset to keep -1 as the
    // mark of failure.
    if (!found) index = -1;
    return found;
}

bool LevelSet::TryGetIDFromLinearIndex(int linearIndex, ID& id) const {
    // The enabled check comes first, because CountBeforeRandom throws when no authored level fits.
    if (!randomConfiguration.enabled || linearIndex < CountBeforeRandom()) {
        return BaseLevelSet::TryGetIDFromLinearIndex(linearIndex, id);
    }
    const int position = linearIndex - CountBeforeRandom();
    const int subLevels = randomConfiguration.subLevelPerLevel;
    // The reverse of RandomLinearIndex: with 10 playable levels before and 3 sublevels each, index
    // 14 is position 4, which is one level after the first random one, at sublevel 1.
    id = Moved(FirstRandomId(), position / subLevels, position % subLevels);
    return true;
}

Core::LevelAssetRef LevelSet::operator[](ID id) const {
    return BaseLevelSet::operator[](ConvertToBaseId(id));
}

int LevelSet::LevelCount() const {
    // The last entry carries the count of all playable ones before it, so no loop is needed.
    // Random levels are not counted.
    return Levels().Count() == 0 ? 0 : PlayableThrough(std::prev(Levels().end())->value);
}

bool LevelSet::IsRandomID(ID id) const {
    if (!randomConfiguration.enabled) return false;
    const ID last = LastAuthoredId();
    return id.World() == last.World() && id > last;
}

LevelId LevelSet::GetOriginalID(ID randomId) const {
    const RandomConfiguration& random = randomConfiguration;
    const std::vector<ID>& pool = Pool();
    const int poolSize = static_cast<int>(pool.size());
    if (random.groupBasedRandomnessEnabled) {
        return pool[random.PickInGroup(RandomLinearIndex(randomId) - GetLevelCount(0), poolSize)];
    }
    // Numbers each random sublevel differently, as a sublevel stays below subLevelPerLevel: level
    // 12, sublevel 1, with 3 for each level gives 12 * 3 + 1 = 37.
    return pool[random.PickSingle(randomId.Level() * random.subLevelPerLevel + randomId.SubLevel(), poolSize)];
}

int LevelSet::LastAuthoredIndex() const {
    const auto worldOf = [](const Map::Pair& entry) { return ID(entry.key).World(); };
    // Finds the first entry past the start world, which needs the entries sorted by world. For
    // worlds 0, 0, 1, 3 and a start world of 2 it stops at index 3, and the result is 2, the entry
    // of world 1.
    const auto after = std::ranges::upper_bound(Levels(), randomConfiguration.startWorld, {}, worldOf);
    if (after == Levels().begin()) {
        throw InvalidOperation("There is no suitable level as the last level before random levels.");
    }
    return static_cast<int>(after - Levels().begin()) - 1;
}

LevelId LevelSet::LastAuthoredId() const {
    return ID(Levels().array[LastAuthoredIndex()].key);
}

LevelId LevelSet::FirstRandomId() const {
    return Moved(LastAuthoredId(), 1, 0);
}

int LevelSet::CountBeforeRandom() const {
    return PlayableThrough(Levels().array[LastAuthoredIndex()].value);
}

int LevelSet::RandomLinearIndex(ID id) const {
    // The first random level gives 0 here, so its index equals CountBeforeRandom and follows the
    // authored ones without a gap.
    const int levelsBetween = id.Level() - FirstRandomId().Level();
    return CountBeforeRandom() + levelsBetween * randomConfiguration.subLevelPerLevel + id.SubLevel();
}

LevelId LevelSet::PreviousOfRandom(ID id) const {
    // Has to be tested first: the first random id has sublevel 0, and the step below would take it
    // to a sublevel of the last authored level.
    if (id == FirstRandomId()) return LastAuthoredId();
    return id.SubLevel() > 0 ? Moved(id, 0, id.SubLevel() - 1)
                             : Moved(id, -1, randomConfiguration.subLevelPerLevel - 1);
}

const std::vector<LevelId>& LevelSet::Pool() const {
    // Built on first use and then returned as it is, so a later change to the configuration or the
    // levels does not reach a filled pool by itself.
    if (!_pool.empty()) return _pool;
    const RandomConfiguration& random = randomConfiguration;
    const ID first = ID::New(random.ignoreUntilWorld, random.ignoreUntilLevel, random.ignoreUntilSubLevel);
    for (const Map::Pair& entry : LevelEnumerator(0, LastAuthoredIndex() + 1)) {
        if (ID(entry.key) >= first) _pool.emplace_back(entry.key);
    }
    // Thrown here so that GetOriginalID has at least one level to pick from.
    if (_pool.empty()) throw InvalidOperation("The level set has no playable level to repeat as a random level.");
    return _pool;
}

}  // namespace Korvel::HyperCasualSetup
