/*
 * Adds the end sequence's asset and components to the type registry, each under its class name. A
 * class added to this folder needs an entry here too.
 */
#include "game/end_sequence/register_types.h"

#include "game/end_sequence/end_sequence_data.h"
#include "game/end_sequence/high_score_flag.h"
#include "game/end_sequence/runner_end_sequence_collectable.h"
#include "game/end_sequence/runner_end_sequence_component.h"
#include "game/end_sequence/runner_end_sequence_menu.h"
#include "game/end_sequence/runner_end_sequence_win_sequence.h"

namespace Korvel {

void RegisterEndSequenceTypes(TypeRegistry& types) {
    using namespace Runner;
    types.Add<EndSequenceData>("EndSequenceData")
        .Add<RunnerEndSequenceComponent>("RunnerEndSequenceComponent")
        .Add<RunnerEndSequenceCollectable>("RunnerEndSequenceCollectable")
        .Add<RunnerEndSequenceWinSequence>("RunnerEndSequenceWinSequence")
        .Add<RunnerEndSequenceMenu>("RunnerEndSequenceMenu")
        .Add<HighScoreFlag>("HighScoreFlag");
}

}  // namespace Korvel
