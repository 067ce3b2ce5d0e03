/*
 * Keeps levels sorted by id and answers questions of order: the next or previous playable level,
 * levels per world, and a level's place among the playable ones. Reading, from binary or text,
 * first fills `_data`; `OnAfterDeserialize` then rebuilds `_levels` and numbers the entries. The
 * queries use `_levels` alone, and the linear lookups rely on that numbering, so they are right
 * only while it matches the entries.
 */
#include "level/catalogue/base_level_set.h"

#include <algorithm>

#include "engine/core/fields/text_node.h"

namespace Korvel::Core {
namespace {

using Serialization::BinaryObjectData;

/// An asset reference as the stored map spells it. The key is the asset's path; a level has no sub-objects.
struct StoredReference {
    static void Describe(Fields<StoredReference>& fields) {
        fields.Add("m_AssetGUID", &StoredReference::key)
            .Add("m_SubObjectName", &StoredReference::subObjectName)
            .Add("m_SubObjectType", &StoredReference::subObjectType);
    }

    std::string key;
    std::string subObjectName;
    std::string subObjectType;
};

using StoredEntries = std::vector<ExposedSortedList<StoredReference>::Pair>;

BinaryObjectData Encode(const BaseLevelSet::Map& levels) {
    StoredEntries entries;
    // Only the path is stored; `LinearId` is left out because `OnAfterDeserialize` works it out
    // again.
    for (const auto& [id, level] : levels) entries.push_back({id, {.key = level.Path()}});
    return BinaryObjectData::Of(entries);
}

/// Where an id is, or where it would stand.
int PositionOf(const BaseLevelSet::Map& levels, LevelId id) {
    // A missing id yields the complement of its insertion position, so ~index recovers that
    // position: -3 means it would stand at 2.
    const int index = levels.GetIndex(id);
    return index < 0 ? ~index : index;
}

}  // namespace

void BaseLevelSet::StoredMap::Describe(Fields<StoredMap>& fields) {
    // Text is turned into the binary form as well, so both formats share one route through
    // `OnAfterDeserialize`. Adding to `Map` sorts the entries, whatever their order in the text.
    fields.Base<BinaryObjectData>().ReadWith([](StoredMap& stored, const TextNode& text) {
        Map levels;
        for (const auto& [id, level] : text.As<OrderedMap<ID, LevelAssetRef>>()) levels.Add(id, level);
        stored = {Encode(levels)};
    });
}

void BaseLevelSet::Describe(Fields<BaseLevelSet>& fields) {
    fields.Base<ALevelSet>().Add("levels", &BaseLevelSet::_data).AfterRead(&BaseLevelSet::OnAfterDeserialize);
}

void BaseLevelSet::OnBeforeSerialize() {
    _levels.Trim();
    _data = {Encode(_levels)};
}

void BaseLevelSet::OnAfterDeserialize() {
    _levels.Clear();
    if (_data.data.empty()) return;
    for (const auto& [id, stored] : _data.GetObject<StoredEntries>()) _levels.Add(id, LevelAssetRef(stored.key));
    // A playable entry takes the running count; any other takes the complement of the next
    // playable index. For playable, not playable, playable the ids are 0, ~1 = -2 and 1. The
    // complement stays negative even for index 0, so the two kinds can't be confused.
    for (int playable = 0; Map::Pair & entry : _levels)
        entry.value.LinearId = IsPlayable(entry) ? playable++ : ~playable;
}

int BaseLevelSet::WorldCount() const {
    if (_levels.Count() == 0) throw std::out_of_range("The level set has no entries.");
    return ID(std::prev(_levels.end())->key).World() + 1;
}

int BaseLevelSet::GetLevelCount(int world) const {
    // Finds the first entry of a later world; the entry before it is then the last of `world`, if
    // that world has any. With entries in worlds 0, 0 and 2, asking for world 1 lands on the
    // third, steps back to world 0 and returns 0.
    const auto after =
        std::ranges::upper_bound(_levels, world, {}, [](const auto& each) { return ID(each.key).World(); });
    if (after == _levels.begin()) return 0;
    const ID last(std::prev(after)->key);
    return last.World() == world ? last.Level() + 1 : 0;
}

bool BaseLevelSet::TryIncreaseLevel(ID& id) const {
    return TryStep(id, +1);
}

bool BaseLevelSet::TryDecreaseLevel(ID& id) const {
    return TryStep(id, -1);
}

std::vector<LevelId> BaseLevelSet::GetDependencies(ID target) const {
    // `target` is a copy that `TryStep` moves back, so the result is just the closest earlier
    // playable level, not the whole chain before it.
    return TryStep(target, -1) ? std::vector{target} : std::vector<ID>();
}

LevelId BaseLevelSet::ToNearestLevelId(ID id) const {
    // The search runs forward from the id's place, itself included, and turns back only when
    // nothing playable follows. The id need not be in the set.
    const int position = PositionOf(_levels, id);
    if (const std::optional<ID> next = FindPlayable(position, +1)) return *next;
    if (const std::optional<ID> last = FindPlayable(position - 1, -1)) return *last;
    throw InvalidOperation("The level set has no playable level.");
}

bool BaseLevelSet::TryGetLinearIndex(ID id, int& index) const {
    const LevelAssetRef* level = _levels.TryGetValue(id);
    // Use the return value to tell whether the id exists: the index is -1 for an unknown id, but
    // also for an entry before the first playable one, as ~0 is -1.
    index = level ? level->LinearId : -1;
    return level != nullptr;
}

LevelAssetRef BaseLevelSet::operator[](ID id) const {
    if (const LevelAssetRef* level = _levels.TryGetValue(id)) return *level;
    throw std::out_of_range("The level set has no level " + id.ToString() + ".");
}

bool BaseLevelSet::TryGetIDFromLinearIndex(int linearIndex, ID& id) const {
    const int position = BinarySearchForMapIndex(0, _levels.Count(), linearIndex);
    id = position < 0 ? ID() : ID(_levels.array[position].key);
    return position >= 0;
}

int BaseLevelSet::BinarySearchForMapIndex(int index, int length, int linearIndex) const {
    // Entries that aren't playable come just before the playable one whose index they carry.
    const std::span<const Map::Pair> entries = Entries(index, index + length);
    // For index 1 in the ids 0, -2, 1, the test holds for 0 (0 < 1) and for -2 (~-2 = 1 <= 1) but
    // fails for 1, so the search stops at the third entry. This needs the ids in the order that
    // `OnAfterDeserialize` gives them.
    const auto found = std::ranges::partition_point(entries, [&](const Map::Pair& entry) {
        const int linearId = entry.value.LinearId;
        return linearId < 0 ? ~linearId <= linearIndex : linearId < linearIndex;
    });
    // The check for a negative index keeps -1 from matching an entry that isn't playable and
    // carries ~0.
    const bool matches = found != entries.end() && linearIndex >= 0 && found->value.LinearId == linearIndex;
    return matches ? index + static_cast<int>(found - entries.begin()) : -1;
}

std::span<const BaseLevelSet::Map::Pair> BaseLevelSet::Entries(int start, int end) const {
    if (start < 0 || start > end || end > _levels.Count()) throw std::out_of_range("No such range of entries.");
    return {_levels.begin() + start, _levels.begin() + end};
}

std::optional<LevelId> BaseLevelSet::FindPlayable(int position, int step) const {
    // A start outside the list finds nothing, so callers may step past either end without
    // checking.
    for (; position >= 0 && position < _levels.Count(); position += step) {
        if (IsPlayable(_levels.array[position])) return ID(_levels.array[position].key);
    }
    return std::nullopt;
}

bool BaseLevelSet::TryStep(ID& id, int step) const {
    // Stepping needs an id that is in the set; for an unknown one it fails and `id` keeps its
    // value.
    const int position = _levels.GetIndex(id);
    const std::optional<ID> neighbour = position < 0 ? std::nullopt : FindPlayable(position + step, step);
    id = neighbour.value_or(id);
    return neighbour.has_value();
}

}  // namespace Korvel::Core
