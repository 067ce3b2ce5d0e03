/*
 * Picks the level by the first rule that applies: the one-time first level, the fixed start level,
 * then the progress's own choice.
 */
#include "frame/flow/level_selector.h"

#include "frame/context/a_game_context.h"

namespace Korvel::HyperCasualSetup::UI {

void LevelSelector::Describe(Fields<LevelSelector>& fields) {
    fields.Add("startLevelOverride", &LevelSelector::startLevelOverride)
        .Add("alwaysStartFromFirstLevel", &LevelSelector::alwaysStartFromFirstLevel)
        .Add("firstTimeOpenLevelId", &LevelSelector::firstTimeOpenLevelId)
        .Add("useFirstTimeOpenLevelId", &LevelSelector::useFirstTimeOpenLevelId)
        .Add("save_firstTimeOpen", &LevelSelector::save_firstTimeOpen);
}

Core::LevelId LevelSelector::GetNextLevelToPlay(AGameContext& context) const {
    AGameProgress& progress = context.GameProgressValue();
    // A missing key reads as true, so a fresh progress counts as never opened.
    if (useFirstTimeOpenLevelId && progress.GetBool(save_firstTimeOpen, true)) {
        // Cleared as the id is handed out, before the level loads; a second call falls through to
        // the rules below.
        progress.SetBool(save_firstTimeOpen, false);
        context.RequestSave();
        return firstTimeOpenLevelId;
    }
    if (alwaysStartFromFirstLevel) return context.GetLevelData()->ToNearestLevelId(startLevelOverride);
    return progress.NextLevelToPlay();
}

}  // namespace Korvel::HyperCasualSetup::UI
