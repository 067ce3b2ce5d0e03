#include "game/shooter/level_end/game_over_score_extension.h"

#include <algorithm>
#include <optional>

#include "engine/core/text_format.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/reuse/a_reusable_item.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/menu_manager.h"
#include "frame/widgets/burst_flight.h"
#include "game/shooter/game/game_component.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {

void GameOverScoreExtension::Describe(Fields<GameOverScoreExtension>& fields) {
    fields.Add("_scoreText", &GameOverScoreExtension::_scoreText)
        .Add("countDelay", &GameOverScoreExtension::countDelay)
        .Add("countTime", &GameOverScoreExtension::countTime)
        .Add("countEndEffect", &GameOverScoreExtension::countEndEffect)
        .Add("flight", &GameOverScoreExtension::flight)
        .Add("flightStart", &GameOverScoreExtension::flightStart)
        .Add("flightEnd", &GameOverScoreExtension::flightEnd)
        .Add("landingEffect", &GameOverScoreExtension::landingEffect)
        .Add("landedText", &GameOverScoreExtension::landedText)
        .Add("landedFormat", &GameOverScoreExtension::landedFormat);
}

void GameOverScoreExtension::Prepare(UI::BaseMenu& menu) {
    _count.Stop();
    _tally.Stop();
    if (flight) flight->Stop();
    const Ref<UI::MenuManager>& manager = menu.GetMenuManager();
    const Ref<Core::LevelPlayer> level = manager ? manager->CurrentLevel() : nullptr;
    const Ref<GameComponentData> game = level ? GameComponent::GetForPlayer(*level) : nullptr;
    if (!game) return;
    _earned = game->LevelScore();
    if (countTime <= 0) {
        ShowAmount(_earned);
        return ShowLandedAmount(_earned);
    }

    _launched = false;
    _tallied = 0;
    ShowAmount(0);
    ShowLandedAmount(0);
    _count = menu.GetActionManager().DoRoutine(Bind(this, &GameOverScoreExtension::Show));
    _tally = menu.GetActionManager().DoRoutine(Bind(this, &GameOverScoreExtension::ShowLanded));
}

void GameOverScoreExtension::Show(float elapsed) {
    if (!_launched && elapsed >= countDelay) LaunchCoins();
    const float counted = Math::Clamp01((elapsed - countDelay) / countTime);
    ShowAmount(_earned * counted);
    if (counted < 1) return;
    _count.Stop();
    if (countEndEffect) countEndEffect->Play();
}

void GameOverScoreExtension::ShowAmount(float amount) {
    if (_scoreText) _scoreText->SetText(TextFormat::Format("{0:0}", amount));
}

void GameOverScoreExtension::ShowLanded(float /*elapsed*/) {
    if (!_launched) return;
    const int sent = flight ? flight->Sent() : 0;
    const int landed = flight ? flight->Landed() : 0;
    if (sent > 0 && landed == _tallied) return;
    _tallied = landed;
    // With no coin in the air the whole amount is in.
    ShowLandedAmount(sent > 0 ? _earned * static_cast<float>(landed) / static_cast<float>(sent) : _earned);
    if (landed == sent) _tally.Stop();
}

void GameOverScoreExtension::ShowLandedAmount(float amount) {
    if (landedText) landedText->SetText(TextFormat::Format(landedFormat, amount));
}

void GameOverScoreExtension::LaunchCoins() {
    _launched = true;
    const std::optional<Vector2> start = flightStart ? UI::BurstFlight::CentrePixel(*flightStart) : std::nullopt;
    if (!flight || !start) return;
    // One coin a whole coin earned; the flight sends no more than it has copies for.
    flight->Fly(*start, flightEnd, landingEffect, Math::FloorToInt(std::max(_earned, 0.0f)));
}

}  // namespace Korvel::Shooter
