#include "samples/live_counts.h"

#include "frame/extensions/coin_extension.h"
#include "frame/extensions/score_extensions.h"

namespace Korvel::Samples {

void LiveCounts::Describe(Fields<LiveCounts>& fields) {
    fields.Add("coins", &LiveCounts::coins).Add("items", &LiveCounts::items);
}

void LiveCounts::OnFrame() {
    // A text that is given what it shows already does nothing.
    for (const auto& count : coins) {
        if (count) count->UpdateScore();
    }
    for (const auto& count : items) {
        if (count) count->UpdateScores();
    }
}

}  // namespace Korvel::Samples
