#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/fields/fields.h"

namespace Korvel::HyperCasualSetup {

/// How a level set goes on after its last authored level, and the shuffle that deals out the content. Changing any of
/// it changes the levels of players who are already there.
class RandomConfiguration {
public:
    static void Describe(Fields<RandomConfiguration>& fields);

    /// Raises the counts to at least 1 and fills the seed table.
    void Initialize();

    /// The place in a pool of `poolSize` levels for the level numbered `input`.
    int PickSingle(int input, int poolSize) const;
    /// The same when levels come in groups, for the one at `position` in the endless sequence.
    int PickInGroup(int position, int poolSize) const;

    bool enabled = false;
    bool seedBasedShufflerEnabled = false;     ///< Without it the seed has no effect.
    bool groupBasedRandomnessEnabled = false;  ///< Shuffles whole groups, and plays each in its authored order.
    int subLevelPerLevel = 1;
    int levelGroupCount = 1;  ///< Levels in a group; the pool should be a whole number of groups.
    int seed = 912639833;
    // The id at which the pool begins.
    int ignoreUntilWorld = 0;
    int ignoreUntilLevel = 0;
    int ignoreUntilSubLevel = 0;
    int startWorld = 0;  ///< The world that never ends.

private:
    std::uint32_t Hash(int input) const;

    std::vector<std::uint32_t> _seeds;
};

}  // namespace Korvel::HyperCasualSetup
