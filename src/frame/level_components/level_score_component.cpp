/*
 * Adds its share to the level's total score on start, then reads or changes the current score on
 * input. The total is no cap: nothing here holds the score below it.
 */
#include "frame/level_components/level_score_component.h"

#include "frame/levels/base_level_player.h"

namespace Korvel::HyperCasualSetup::Components {

void LevelScoreComponentData::Describe(Fields<LevelScoreComponentData>& fields) {
    fields.Base<BaseComponent>().Add("potentialScoreCount", &LevelScoreComponentData::potentialScoreCount);
}

void LevelScoreComponentData::Start(const InitArgs& /*args*/) {
    BaseLevelPlayer& player = BaseLevelPlayer::Of(*this);
    player.SetTotalScore(player.TotalScore() + potentialScoreCount);
}

Value LevelScoreComponentData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    BaseLevelPlayer& player = BaseLevelPlayer::Of(*this);
    switch (index) {
        // The one input that answers with a value; the others return an empty one.
        case Get: return player.Score();
        case Set: player.SetScore(input.As<float>()); break;
        // The fraction is kept: a score of 10 and an input of -2.5 give 7.5.
        case Add: player.SetScore(player.Score() + input.As<float>()); break;
        default: player.SetScore(player.Score() + 1); break;
    }
    return {};
}

}  // namespace Korvel::HyperCasualSetup::Components
