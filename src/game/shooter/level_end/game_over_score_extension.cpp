#include "game/shooter/level_end/game_over_score_extension.h"

#include "engine/core/text_format.h"
#include "engine/ui/text/text.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/menu_manager.h"
#include "game/shooter/game/game_component.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {

void GameOverScoreExtension::Describe(Fields<GameOverScoreExtension>& fields) {
    fields.Add("_scoreText", &GameOverScoreExtension::_scoreText);
}

void GameOverScoreExtension::Prepare(UI::BaseMenu& menu) {
    const Ref<UI::MenuManager>& manager = menu.GetMenuManager();
    const Ref<Core::LevelPlayer> level = manager ? manager->CurrentLevel() : nullptr;
    const Ref<GameComponentData> game = level ? GameComponent::GetForPlayer(*level) : nullptr;
    if (game && _scoreText) _scoreText->SetText(TextFormat::Format("{0:0}", game->LevelScore()));
}

}  // namespace Korvel::Shooter
