/*
 * Hands the challenge classes to the type registry in one chain of calls, each under a name equal
 * to its class name.
 */
#include "economy/challenges/register_types.h"

#include "economy/challenges/challenge_game_component.h"
#include "economy/challenges/challenge_game_over_extension.h"
#include "economy/challenges/challenge_hud_extension.h"
#include "economy/challenges/challenge_list_ui.h"
#include "economy/challenges/challenge_score_extension.h"
#include "economy/challenges/open_challenge_ui_extension.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

// ProgressData and LevelData also describe their fields but are not in this chain; ChallengeListUI
// names ProgressData as a template argument when it reads its saved bytes.
void RegisterChallengeTypes(TypeRegistry& types) {
    types.Add<ChallengeData>("ChallengeData")
        .Add<ChallengeListUI>("ChallengeListUI")
        .Add<ChallengeListItem>("ChallengeListItem")
        .Add<OpenChallengeUIExtension>("OpenChallengeUIExtension")
        .Add<ChallengeGameComponent>("ChallengeGameComponent")
        .Add<ChallengeHudExtension>("ChallengeHudExtension")
        .Add<ChallengeScoreExtension>("ChallengeScoreExtension")
        .Add<ChallengeGameOverExtension>("ChallengeGameOverExtension");
}

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
