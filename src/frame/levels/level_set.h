#pragma once

#include "frame/levels/random_configuration.h"
#include "level/catalogue/base_level_set.h"

namespace Korvel::HyperCasualSetup {

/// Authored levels that may go on for ever: after the last one of the start world come "random" ids, each of which
/// always plays the same authored level from a pool.
class LevelSet : public Core::BaseLevelSet {
public:
    using RandomConfiguration = HyperCasualSetup::RandomConfiguration;

    static void Describe(Fields<LevelSet>& fields);

    bool TryIncreaseLevel(ID& id) const override;
    bool TryDecreaseLevel(ID& id) const override;
    ID ToNearestLevelId(ID id) const override;
    /// False for a level that isn't playable, or that lies beyond the endless world.
    bool TryGetLinearIndex(ID id, int& index) const override;
    bool TryGetIDFromLinearIndex(int linearIndex, ID& id) const override;
    std::vector<ID> GetDependencies(ID target) const override;
    LevelAssetRef operator[](ID id) const override;

    /// The number of playable authored levels.
    int LevelCount() const;
    /// Never true while the continuation is off.
    bool IsRandomID(ID id) const;
    /// The authored level that a random id plays.
    ID GetOriginalID(ID randomId) const;
    /// The same, leaving any other id as it is.
    ID ConvertToBaseId(ID id) const { return IsRandomID(id) ? GetOriginalID(id) : id; }

    RandomConfiguration randomConfiguration;

private:
    /// The position of the last entry up to the start world, playable or not.
    int LastAuthoredIndex() const;
    ID LastAuthoredId() const;
    ID FirstRandomId() const;
    int CountBeforeRandom() const;
    int RandomLinearIndex(ID id) const;
    ID PreviousOfRandom(ID id) const;
    const std::vector<ID>& Pool() const;

    mutable std::vector<ID> _pool;  ///< Built on first use.
};

}  // namespace Korvel::HyperCasualSetup
