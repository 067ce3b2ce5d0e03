#include "game/shooter/level_end/game_over_score_extension.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text_format.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/reuse/a_reusable_item.h"
#include "frame/extensions/coin_extension.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/menu_manager.h"
#include "game/shooter/game/game_component.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {
namespace {

/// The centre of a rectangle in world space.
Vector3 CentreOf(const UI::RectTransform& rect) {
    return rect.GetTransform().TransformPoint(Vector3(rect.GetRect().Center()));
}

}  // namespace

void GameOverScoreExtension::Describe(Fields<GameOverScoreExtension>& fields) {
    fields.Add("_scoreText", &GameOverScoreExtension::_scoreText)
        .Add("countDelay", &GameOverScoreExtension::countDelay)
        .Add("countTime", &GameOverScoreExtension::countTime)
        .Add("balance", &GameOverScoreExtension::balance)
        .Add("countEndEffect", &GameOverScoreExtension::countEndEffect)
        .Add("coins", &GameOverScoreExtension::coins)
        .Add("flightStart", &GameOverScoreExtension::flightStart)
        .Add("flightEnd", &GameOverScoreExtension::flightEnd)
        .Add("flightTime", &GameOverScoreExtension::flightTime)
        .Add("landingEffect", &GameOverScoreExtension::landingEffect);
}

void GameOverScoreExtension::Prepare(UI::BaseMenu& menu) {
    _count.Stop();
    HideCoins();
    const Ref<UI::MenuManager>& manager = menu.GetMenuManager();
    const Ref<Core::LevelPlayer> level = manager ? manager->CurrentLevel() : nullptr;
    const Ref<GameComponentData> game = level ? GameComponent::GetForPlayer(*level) : nullptr;
    if (!game) return;
    _earned = game->LevelScore();
    if (countTime <= 0) return ShowAmount(_earned);

    const bool canFly = flightStart && flightEnd && _earned >= 1;
    _flying = canFly ? static_cast<int>(std::min<float>(static_cast<float>(coins.size()), std::floor(_earned))) : 0;
    // What was spent since, on the upgrades before this screen say, came out of the same balance, so the balance
    // starts from no less than nothing.
    _arriving = balance ? std::min(std::max(balance->PlayersTotal(), 0.0f), std::max(_earned, 0.0f)) : 0;
    _landed = 0;
    _whole = false;
    Show(0);
    _count = menu.GetActionManager().DoRoutine(Bind(this, &GameOverScoreExtension::Show));
}

void GameOverScoreExtension::Show(float elapsed) {
    if (!_whole) {
        const float counted = Math::Clamp01((elapsed - countDelay) / countTime);
        _whole = counted >= 1;
        ShowAmount(_earned * counted);
        if (_whole && countEndEffect) countEndEffect->Play();
    }

    // Launched in order, with one flight time, so they also land in order.
    for (int index = _landed; index < _flying; ++index) {
        const float since = elapsed - LaunchTime(index);
        if (since < 0) break;
        if (since < flightTime) {
            PlaceCoin(index, since / flightTime);
            continue;
        }
        coins[index]->GetSceneObject().SetActive(false);
        ++_landed;
        if (landingEffect) landingEffect->Play();
    }

    const float trail = _flying > 0 ? flightTime : 0;
    const float grown = Math::Clamp01((elapsed - countDelay - trail) / countTime);
    // The balance's text is the balance less this amount, so it grows as the amount shrinks to nothing.
    if (balance) balance->SetCurrentAmount(_arriving * (1 - grown));
    if (_whole && _landed == _flying && grown >= 1) _count.Stop();
}

void GameOverScoreExtension::ShowAmount(float amount) {
    if (_scoreText) _scoreText->SetText(TextFormat::Format("{0:0}", amount));
}

float GameOverScoreExtension::LaunchTime(int index) const {
    return countDelay + countTime * (static_cast<float>(index) + 0.5f) / static_cast<float>(_flying);
}

void GameOverScoreExtension::PlaceCoin(int index, float flight) {
    Transform& coin = coins[index]->GetTransform();
    const Ref<Transform> parent = coin.Parent();
    if (!parent) return;
    const Vector3 from = parent->InverseTransformPoint(CentreOf(*flightStart));
    const Vector3 to = parent->InverseTransformPoint(CentreOf(*flightEnd));
    // Each bows out to one side or flies straight, by turns, so that the coins fan out on their way.
    const Vector3 way = to - from;
    const float bow = 0.35f * static_cast<float>(index % 3 - 1);
    const Vector3 bend = Vector3::LerpUnclamped(from, to, 0.5f) + Vector3(-way.y, way.x, 0) * bow;
    // Slow off the amount, fast into the balance.
    const float along = Eased(Ease::In, flight);
    const Vector3 nearFrom = Vector3::LerpUnclamped(from, bend, along);
    const Vector3 nearTo = Vector3::LerpUnclamped(bend, to, along);
    coin.SetLocalPosition(Vector3::LerpUnclamped(nearFrom, nearTo, along));
    const float swell = 1 + 0.3f * std::sin(Math::Pi * flight);
    coin.SetLocalScale(Vector3(swell, swell, 1));
    coin.GetSceneObject().SetActive(true);
}

void GameOverScoreExtension::HideCoins() {
    for (const Ref<UI::RectTransform>& coin : coins) {
        if (coin) coin->GetSceneObject().SetActive(false);
    }
}

}  // namespace Korvel::Shooter
