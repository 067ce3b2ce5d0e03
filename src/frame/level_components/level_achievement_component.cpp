/*
 * Adds its share to the level's challenge total on start, and changes the challenge reached so far
 * on input. Both numbers live in the level's player, so several of these components add up.
 */
#include "frame/level_components/level_achievement_component.h"

#include "frame/levels/base_level_player.h"

namespace Korvel::HyperCasualSetup::Components {

void LevelAchievementComponentData::Describe(Fields<LevelAchievementComponentData>& fields) {
    fields.Base<BaseComponent>().Add("maxPotentialValue", &LevelAchievementComponentData::maxPotentialValue);
}

void LevelAchievementComponentData::Start(const InitArgs& /*args*/) {
    BaseLevelPlayer& player = BaseLevelPlayer::Of(*this);
    player.SetTotalChallenge(player.TotalChallenge() + maxPotentialValue);
}

Value LevelAchievementComponentData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    BaseLevelPlayer& player = BaseLevelPlayer::Of(*this);
    const double start = index == Set ? 0 : player.LevelChallenge();
    // trunc rounds towards zero: on a challenge of 3, Add with 2.9 gives 5 and Add with -1.5 gives
    // 2.
    const double amount = index == Set || index == Add ? std::trunc(input.As<float>()) : 1;
    player.SetLevelChallenge(Math::ToInt(start + amount));
    return {};
}

}  // namespace Korvel::HyperCasualSetup::Components
