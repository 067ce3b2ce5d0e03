/*
 * Marks the thresholds that the saved best result of the last opened level reaches, and hides its
 * own scene object when that level is not in the challenge data. It works afresh at each Prepare,
 * with no session check, so a result improved by a replay shows the next time.
 */
#include "economy/challenges/challenge_score_extension.h"

#include "economy/challenges/challenge_data.h"
#include "engine/core/text_format.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

void ChallengeScoreExtension::Describe(Fields<ChallengeScoreExtension>& fields) {
    fields.Add("data", &ChallengeScoreExtension::data)
        .Add("uiCollection", &ChallengeScoreExtension::uiCollection)
        .Add("scoreFormat", &ChallengeScoreExtension::scoreFormat)
        .Add("scoreTexts", &ChallengeScoreExtension::scoreTexts);
}

void ChallengeScoreExtension::Prepare(Korvel::UI::BaseMenu& menu) {
    FlowController& flow = FlowController::Of(menu);
    const Core::LevelId id = flow.LastOpenedId();
    const ChallengeData::Level* level = data ? data->TryGetLevel(id) : nullptr;
    GetSceneObject().SetActive(level != nullptr);
    if (!level) return;
    const std::shared_ptr<LevelResult> best = flow.Context()->GameProgressValue().TryGetLevelResult(id);
    const int bestChallenge = best ? best->levelChallenge : 0;
    uiCollection.SetCount(static_cast<int>(level->scores.size()));
    for (int i = 0; i < std::ssize(level->scores); ++i) {
        // A best of 20 against thresholds 10, 20 and 30 gives states 1, 1 and 0. Without any
        // result even a threshold of 0 stays in state 0.
        uiCollection[i]->SetState(best && static_cast<float>(bestChallenge) >= level->scores[i].value ? 1 : 0);
    }
    scoreTexts.SetText(TextFormat::Format(scoreFormat, bestChallenge));
}

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
