/*
 * Lists the fields of the end sequence asset and of its rows under the names they are known by.
 */
#include "game/end_sequence/end_sequence_data.h"

namespace Korvel::Runner {

void EndSequenceData::LineData::Describe(Fields<LineData>& fields) {
    fields.Add("count", &LineData::count)
        .Add("amount", &LineData::amount)
        .Add("spaceBetweenCollectables", &LineData::spaceBetweenCollectables)
        .Add("forwardDistance", &LineData::forwardDistance)
        .Add("reward", &LineData::reward);
}

void EndSequenceData::Describe(Fields<EndSequenceData>& fields) {
    // The order of the lines matters, since each row's distance counts from the one before:
    // distances 10 and then 5 put the second row 5 beyond the first.
    fields.Add("collectablePrefab", &EndSequenceData::collectablePrefab)
        .Add("sequencePrefab", &EndSequenceData::sequencePrefab)
        .Add("highScoreFlagPrefab", &EndSequenceData::highScoreFlagPrefab)
        .Add("highScoreFlagOffset", &EndSequenceData::highScoreFlagOffset)
        .Add("startOffset", &EndSequenceData::startOffset)
        .Add("lines", &EndSequenceData::lines);
}

}  // namespace Korvel::Runner
