#include "economy/challenges/register_types.h"

#include "economy/challenges/challenge_list_ui.h"
#include "economy/challenges/open_challenge_ui_extension.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

void RegisterChallengeTypes(TypeRegistry& types) {
    types.Add<ChallengeData>("ChallengeData")
        .Add<ChallengeListUI>("ChallengeListUI")
        .Add<ChallengeListItem>("ChallengeListItem")
        .Add<OpenChallengeUIExtension>("OpenChallengeUIExtension");
}

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
