#pragma once

#include <ranges>
#include <span>

#include "foundation/containers/exposed_sorted_list.h"
#include "level/catalogue/a_level_set.h"
#include "level/serialization/binary_object_data.h"

namespace Korvel::Core {

/// A level set that keeps its entries sorted by id. In text: `"levels": {"0.0": "levels/first", "0.1": null}`.
class BaseLevelSet : public ALevelSet {
public:
    using Map = ExposedSortedList<LevelAssetRef>;

    static void Describe(Fields<BaseLevelSet>& fields);

    /// Fails for a set without entries.
    int WorldCount() const override;
    /// The level part of the world's last entry, plus one.
    int GetLevelCount(int world) const override;
    bool TryIncreaseLevel(ID& id) const override;
    bool TryDecreaseLevel(ID& id) const override;
    std::vector<ID> GetDependencies(ID target) const override;
    /// Past the last playable level it gives that one, so a save from a longer game still plays.
    ID ToNearestLevelId(ID id) const override;
    /// For an entry that isn't playable it is true too, with the negative `LinearId`.
    bool TryGetLinearIndex(ID id, int& index) const override;
    LevelAssetRef operator[](ID id) const override;

    /// Encodes the map into its stored form.
    virtual void OnBeforeSerialize();
    /// Rebuilds the map and the linear ids from the stored form.
    virtual void OnAfterDeserialize();

    virtual bool TryGetIDFromLinearIndex(int linearIndex, ID& id) const;
    /// The position of the playable entry with that linear index among `length` entries from `index`; -1 if none.
    int BinarySearchForMapIndex(int index, int length, int linearIndex) const;

    Map& Levels() { return _levels; }
    const Map& Levels() const { return _levels; }
    /// The playable entries from position `start` up to but not including `end`.
    auto LevelEnumerator(int start, int end) const { return std::views::filter(Entries(start, end), IsPlayable); }
    auto GetAllLevels() const { return LevelEnumerator(0, _levels.Count()); }

private:
    /// The map in the binary format.
    struct StoredMap : Serialization::BinaryObjectData {
        static void Describe(Fields<StoredMap>& fields);
    };

    static bool IsPlayable(const Map::Pair& entry) { return entry.value.IsValid(); }
    std::span<const Map::Pair> Entries(int start, int end) const;
    /// The first playable entry met when walking by `step` from `position`, that one included.
    std::optional<ID> FindPlayable(int position, int step) const;
    bool TryStep(ID& id, int step) const;

    StoredMap _data;
    Map _levels;
};

}  // namespace Korvel::Core
