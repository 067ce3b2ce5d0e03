/*
 * Merges results field by field, so the outcome can mix attempts: score 50 with grade 3, merged
 * with score 80 and grade 1, gives 80 and 3.
 */
#include "frame/progress/level_result.h"

#include <algorithm>

namespace Korvel::HyperCasualSetup {

void LevelResult::Describe(Fields<LevelResult>& fields) {
    fields.Add("score", &LevelResult::score)
        .Add("levelChallenge", &LevelResult::levelChallenge)
        .Add("completed", &LevelResult::completed);
}

void LevelResult::Merge(const LevelResult* other) {
    if (!other) return;
    score = std::max(score, other->score);
    levelChallenge = std::max(levelChallenge, other->levelChallenge);
    completed = completed || other->completed;
}

}  // namespace Korvel::HyperCasualSetup
