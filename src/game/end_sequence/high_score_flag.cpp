/*
 * Keeps the index of the farthest row in the level's game progress, reading it at Init and raising
 * it as rows are reached.
 */
#include "game/end_sequence/high_score_flag.h"

#include "engine/animator/animator.h"
#include "frame/context/a_game_context.h"
#include "frame/levels/base_level_player.h"

namespace Korvel::Runner {
namespace {

Ref<HyperCasualSetup::AGameContext> ContextOf(const Ref<Core::LevelPlayer>& player) {
    const auto level = player.As<HyperCasualSetup::BaseLevelPlayer>();
    // A player of another kind has no context; the row then lives only in this object.
    return level ? level->Context() : nullptr;
}

}  // namespace

void HighScoreFlag::Describe(Fields<HighScoreFlag>& fields) {
    fields.Add("animator", &HighScoreFlag::animator);
}

void HighScoreFlag::Init(Core::LevelPlayer& player) {
    _player = player;
    const auto context = ContextOf(_player);
    _flagPosIndex = context ? context->GameProgressValue().GetInt(std::string(c_save)) : 0;
    // Zero also stands for nothing stored, so a record at row 0 hides the flag too.
    if (_flagPosIndex == 0) GetSceneObject().SetActive(false);
}

void HighScoreFlag::OnHighScoreChanged(int lineIndex) {
    if (lineIndex < _flagPosIndex) return;
    _flagPosIndex = lineIndex;
    if (const auto context = ContextOf(_player)) context->GameProgressValue().SetInt(std::string(c_save), lineIndex);
}

}  // namespace Korvel::Runner
