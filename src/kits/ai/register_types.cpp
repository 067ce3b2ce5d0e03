/*
 * Registers the AI kit's concrete types under fixed names. The detector template and the base
 * state are abstract or shared groundwork and get no entry.
 */
#include "kits/ai/register_types.h"

#include "kits/ai/ai_object_detector.h"
#include "kits/ai/ai_states.h"

namespace Korvel::AI {

void RegisterAITypes(TypeRegistry& types) {
    types.Add<StateAI>("StateAI")
        .Add<Brain>("Brain")
        .Add<TargetAIComponent>("TargetAIComponent")
        .Add<AIRigidbodyDetector>("AIRigidbodyDetector")
        .Add<AIActionState>("AIActionState")
        .Add<MoveAIState>("MoveAIState")
        .Add<NavigateAIState>("NavigateAIState");
}

}  // namespace Korvel::AI
