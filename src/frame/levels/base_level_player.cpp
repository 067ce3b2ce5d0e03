/*
 * Runs a level up to its single finish, keeping score, challenge and outcome in a result record.
 * StartGame replaces that record, so a SaveData pointer copied earlier still refers to the old
 * one.
 */
#include "frame/levels/base_level_player.h"

#include "engine/scene/scene.h"
#include "frame/context/a_game_context.h"
#include "level/model/level.h"

namespace Korvel::HyperCasualSetup {

BaseLevelPlayer& BaseLevelPlayer::Of(const Core::BaseComponent& component) {
    return *component.GetLevelPlayer().Cast<BaseLevelPlayer>();
}

void BaseLevelPlayer::OnCreate() {
    // Seeing a level, the base would load it by itself.
    const Ref<Core::Level> preset = std::exchange(level, {});
    LevelPlayer::OnCreate();
    level = preset;
}

void BaseLevelPlayer::StartGame() {
    const std::shared_ptr<Object> record = DataType().create();
    // Shares ownership of the whole record while pointing at its LevelResult part. The reference
    // cast throws when DataType names a class that is no LevelResult.
    _saveData = {record, &dynamic_cast<LevelResult&>(*record)};
    if (!GetGameContext()) SetGameContext(Scene::FindComponent<Core::BaseGameContext>());
    LevelPlayer::StartGame();
}

bool BaseLevelPlayer::FinishGame(bool success, float delay) {
    // Sets and tests the flag in one step, before the event, so a listener that calls FinishGame
    // again gets false.
    if (std::exchange(_isFinished, true)) return false;
    _saveData->completed = success;
    OnLevelFinish(*this, {.menuDelay = delay, .success = success});
    return true;
}

Ref<AGameContext> BaseLevelPlayer::Context() const {
    return GetGameContext().As<AGameContext>();
}

void BaseLevelPlayer::SetContext(const Ref<AGameContext>& context) {
    SetGameContext(context);
}

void BaseLevelPlayer::SetScore(float score) {
    // The new score is stored before the event is raised, so a listener that reads Score sees it.
    if (std::exchange(_saveData->score, score) != score) OnScoreChange(*this, score);
}

void BaseLevelPlayer::SetLevelChallenge(int levelChallenge) {
    if (std::exchange(_saveData->levelChallenge, levelChallenge) != levelChallenge) {
        OnLevelChallengeChange(*this, levelChallenge);
    }
}

}  // namespace Korvel::HyperCasualSetup
