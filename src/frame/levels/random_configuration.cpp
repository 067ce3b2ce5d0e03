/*
 * Turns the number of an endless level into a repeatable place in a pool of authored levels, so no
 * order has to be stored. Initialize runs once the fields are read and has to come before a seeded
 * pick. Both pick methods then choose a group through Hash, which mixes the number with a table
 * entry drawn from the seed, and a place within that group.
 */
#include "frame/levels/random_configuration.h"

#include <algorithm>

#include "frame/levels/subtractive_generator.h"

namespace Korvel::HyperCasualSetup {
namespace {

constexpr int SeedCount = 10'000;
constexpr std::uint32_t HashMask = 0x2A00FFC2;

/// Never negative.
int Modulo(int value, int divisor) {
    const int remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

int GroupsIn(int poolSize, int groupSize) {
    return (poolSize - 1) / groupSize + 1;
}

}  // namespace

void RandomConfiguration::Describe(Fields<RandomConfiguration>& fields) {
    fields.Add("enabled", &RandomConfiguration::enabled)
        .Add("seedBasedShufflerEnabled", &RandomConfiguration::seedBasedShufflerEnabled)
        .Add("groupBasedRandomnessEnabled", &RandomConfiguration::groupBasedRandomnessEnabled)
        .Add("subLevelPerLevel", &RandomConfiguration::subLevelPerLevel)
        .Add("levelGroupCount", &RandomConfiguration::levelGroupCount)
        .Add("seed", &RandomConfiguration::seed)
        .Add("ignoreUntilWorld", &RandomConfiguration::ignoreUntilWorld)
        .Add("ignoreUntilLevel", &RandomConfiguration::ignoreUntilLevel)
        .Add("ignoreUntilSubLevel", &RandomConfiguration::ignoreUntilSubLevel)
        .Add("startWorld", &RandomConfiguration::startWorld)
        .AfterRead(&RandomConfiguration::Initialize);
}

void RandomConfiguration::Initialize() {
    // The fields may be read as 0 or less, and levelGroupCount is a divisor in both picks.
    subLevelPerLevel = std::max(subLevelPerLevel, 1);
    levelGroupCount = std::max(levelGroupCount, 1);
    SubtractiveGenerator generator(seed);
    _seeds.resize(SeedCount);
    for (std::uint32_t& entry : _seeds) entry = static_cast<std::uint32_t>(generator.Next());
}

int RandomConfiguration::PickSingle(int input, int poolSize) const {
    // The pool must hold at least one level. With 10 levels in groups of 3, a hash remainder of 7
    // gives group 2, which starts at place 6 and spans 4 places as the last but one; input 11 then
    // gets 6 + 11 % 4 = 9.
    const int group = static_cast<int>(Hash(input) % static_cast<std::uint32_t>(poolSize)) / levelGroupCount;
    const int groupStart = group * levelGroupCount;
    // The last group but one reaches to the end of the pool, to take in a short last group.
    const bool reachesEnd = group == GroupsIn(poolSize, levelGroupCount) - 2;
    const int groupSize = reachesEnd ? poolSize - groupStart : levelGroupCount;
    return std::min(groupStart + Modulo(input, groupSize), poolSize - 1);
}

int RandomConfiguration::PickInGroup(int position, int poolSize) const {
    // The cast can turn a large hash negative, which Modulo brings back into range. With groups of
    // 3, positions 6 to 8 share Hash(2), so they land in one group at its places 0, 1 and 2.
    const int group = Modulo(static_cast<int>(Hash(position / levelGroupCount)), GroupsIn(poolSize, levelGroupCount));
    return std::min(group * levelGroupCount + Modulo(position, levelGroupCount), poolSize - 1);
}

std::uint32_t RandomConfiguration::Hash(int input) const {
    const std::uint32_t offset = seedBasedShufflerEnabled ? _seeds.at(Modulo(input, SeedCount)) : 0;
    return (static_cast<std::uint32_t>(input) + offset) ^ HashMask;
}

}  // namespace Korvel::HyperCasualSetup
