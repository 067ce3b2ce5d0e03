#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "level/catalogue/level_id.h"

namespace Korvel::Core {

/// Names a level asset. Each copy holds its own load.
class LevelAssetRef : public AssetReference {
public:
    using AssetReference::AssetReference;

    /// Set by its level set: its place among the playable levels or, when it is not valid, the complement of the place
    /// of the next one.
    int LinearId = 0;
};

/// The levels of a game by id. A level is playable when its asset reference is valid.
class ALevelSet : public Asset {
public:
    using ID = LevelId;
    using LevelAssetRef = Core::LevelAssetRef;

    static void Describe(Fields<ALevelSet>& fields) { fields.Add("extraAssetRefs", &ALevelSet::extraAssetRefs); }
    static ID IdFromValue(int value) { return ID(value); }

    virtual int WorldCount() const = 0;
    virtual int GetLevelCount(int world) const = 0;
    /// Move `id` to the next or the previous playable level; false, leaving it alone, when there is none.
    virtual bool TryIncreaseLevel(ID& id) const = 0;
    virtual bool TryDecreaseLevel(ID& id) const = 0;
    /// The levels that must be completed before `target`.
    virtual std::vector<ID> GetDependencies(ID target) const = 0;
    /// The playable level at or after `id`.
    virtual ID ToNearestLevelId(ID id) const = 0;
    /// The level's place among the playable ones.
    virtual bool TryGetLinearIndex(ID id, int& index) const = 0;
    virtual LevelAssetRef operator[](ID id) const = 0;

    std::vector<AssetReference> extraAssetRefs;  ///< Assets that belong with the set but to none of its levels.
};

}  // namespace Korvel::Core
