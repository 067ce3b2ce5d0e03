/*
 * Fills the score text when the menu is prepared, either at once or through a routine that Prepare
 * starts and Show stops at the full amount. The earned amount is stored before the routine starts,
 * since Show scales it.
 */
#include "game/shooter/level_end/game_over_score_extension.h"

#include "engine/core/text_format.h"
#include "engine/ui/text/text.h"
#include "foundation/reuse/a_reusable_item.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/menu_manager.h"
#include "game/shooter/game/game_component.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {

void GameOverScoreExtension::Describe(Fields<GameOverScoreExtension>& fields) {
    fields.Add("_scoreText", &GameOverScoreExtension::_scoreText)
        .Add("countDelay", &GameOverScoreExtension::countDelay)
        .Add("countTime", &GameOverScoreExtension::countTime)
        .Add("countEndEffect", &GameOverScoreExtension::countEndEffect);
}

void GameOverScoreExtension::Prepare(UI::BaseMenu& menu) {
    // Comes before the early return, so that an earlier count does not run on when there is no
    // game to read.
    _count.Stop();
    const Ref<UI::MenuManager>& manager = menu.GetMenuManager();
    const Ref<Core::LevelPlayer> level = manager ? manager->CurrentLevel() : nullptr;
    const Ref<GameComponentData> game = level ? GameComponent::GetForPlayer(*level) : nullptr;
    if (!game) return;
    _earned = game->LevelScore();
    // Also keeps a zero out of the division in Show. The end effect does not play on this path.
    if (countTime <= 0) return ShowAmount(_earned);

    ShowAmount(0);
    _count = menu.GetActionManager().DoRoutine(Bind(this, &GameOverScoreExtension::Show));
}

void GameOverScoreExtension::Show(float elapsed) {
    // With a delay of 1 and a time of 2, second 0.5 gives -0.25, held at 0; second 2 gives 0.5,
    // and from second 3 on it is 1.
    const float counted = Math::Clamp01((elapsed - countDelay) / countTime);
    ShowAmount(_earned * counted);
    if (counted < 1) return;
    _count.Stop();
    if (countEndEffect) countEndEffect->Play();
}

void GameOverScoreExtension::ShowAmount(float amount) {
    if (_scoreText) _scoreText->SetText(TextFormat::Format("{0:0}", amount));
}

}  // namespace Korvel::Shooter
