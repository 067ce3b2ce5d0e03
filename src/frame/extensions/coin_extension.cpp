/*
 * Writes the score, level total and balance into one text and fades it by the time since the last
 * score change. Two separate counts feed it: animated score changes run as timed actions, while a
 * grown balance is followed frame by frame. Both advance in OnFrame and end in UpdateScore, which
 * formats only when a shown value differs from the last one. Prepare must have found a flow
 * controller before the balance can be read or counted.
 */
#include "frame/extensions/coin_extension.h"

#include <algorithm>

#include "engine/core/text_format.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/reuse/a_reusable_item.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::UI {
namespace {

/// A count's whole figure at `progress` of the way from `from` to `to`.
float CountStep(float from, float to, float progress) {
    // Rounded, so that a count shows no fractions on its way: from 0 to 5 at progress 0.5 is 2.5,
    // which shows as a whole number.
    return static_cast<float>(Math::RoundToInt(from + (to - from) * progress));
}

}  // namespace

void CoinExtension::Describe(Fields<CoinExtension>& fields) {
    fields.Add("scoreText", &CoinExtension::scoreText)
        .Add("group", &CoinExtension::group)
        .Add("image", &CoinExtension::image)
        .Add("fadeCurve", &CoinExtension::fadeCurve)
        .Add("ignoreScoreChanges", &CoinExtension::ignoreScoreChanges)
        .Add("formatString", &CoinExtension::formatString)
        .Add("balanceCountTime", &CoinExtension::balanceCountTime)
        .Add("punch", &CoinExtension::punch);
}

Ref<BaseLevelPlayer> CoinExtension::Player() const {
    return _menuManager ? _menuManager->CurrentPlayer() : nullptr;
}

void CoinExtension::Prepare(BaseMenu& menu) {
    _menuManager = menu.GetMenuManager().As<FlowController>();
    // Under a menu without a flow controller the text is left as it is.
    if (!_menuManager) return;
    const Ref<BaseLevelPlayer> player = Player();
    if (player && !ignoreScoreChanges) player->OnScoreChange.SubscribeOnce(Bind(this, &CoinExtension::OnScoreChanged));
    // A menu opens on the balance as it stands; only changes made while it shows are counted.
    _balanceCount.reset();
    // With no remembered values, the update below writes the text even if the numbers are
    // unchanged.
    _shown.reset();
    UpdateScore(player ? player->Score() : 0);
}

float CoinExtension::PlayersTotal() const {
    return _menuManager ? _menuManager->Context()->GameProgressValue().TotalScore() : 0;
}

void CoinExtension::UpdateScore(float score) {
    _lastScore = score;
    if (!scoreText) return;
    const Ref<BaseLevelPlayer> player = Player();
    const Shown shown{.text = scoreText,
                      .score = score,
                      .levelTotal = player ? player->TotalScore() : 0.0f,
                      .balance = ShownBalance()};
    if (shown == _shown) return;
    _shown = shown;
    scoreText->SetText(TextFormat::Format(formatString, score, shown.levelTotal, shown.balance, shown.balance - score));
}

float CoinExtension::BalanceCount::Shown(float countTime) const {
    const float progress = Eased(Ease::Smooth, elapsed / countTime);
    // The end is returned unrounded, so a balance with a fraction is still reached exactly and the
    // count can finish. From 100 to 150, an eased progress of 0.5 shows 125.
    return progress >= 1 ? to : CountStep(from, to, progress);
}

float CoinExtension::ShownBalance() const {
    return _balanceCount ? _balanceCount->Shown(balanceCountTime) : PlayersTotal();
}

void CoinExtension::CountBalance(float deltaSeconds) {
    const float balance = PlayersTotal();
    // The first count starts already finished, so the balance found on opening isn't counted up
    // from 0.
    if (!_balanceCount) _balanceCount = BalanceCount{.from = balance, .to = balance};
    BalanceCount& count = *_balanceCount;
    // Taken before the count is replaced or advanced: it is the starting figure of a new count
    // and, at the end, tells whether the text needs an update. If 120 shows on the way to 150 and
    // the balance becomes 200, the new count runs from 120; if it drops to 90, both ends are 90.
    const float before = count.Shown(balanceCountTime);
    // A change during a count counts on from where the count has got to. Money spent shows at once: a count down
    // would show money that is no longer there, and a later screen showing the balance would seem to take it away.
    if (balance != count.to) count = {.from = std::min(before, balance), .to = balance};
    // Time stops adding up once the target shows, so a finished count costs no more updates.
    if (count.Shown(balanceCountTime) != count.to) count.elapsed += deltaSeconds;
    if (count.Shown(balanceCountTime) != before) UpdateScore();
}

void CoinExtension::UpdateScore() {
    // Repeats the last score, so that a balance step leaves a running score count undisturbed.
    if (_menuManager) UpdateScore(_lastScore);
}

void CoinExtension::OnScoreChanged() {
    if (const Ref<BaseLevelPlayer> player = Player()) UpdateScore(player->Score());
    // Uses the same clock as the fade in OnFrame, which measures from this moment.
    _lastCoinCollectedTime = Time::Now();
}

bool CoinExtension::ChangeCoinsWithAnimation(float changeAmount, float animationTime,
                                             ActionManager::ActionComplete onFinish,
                                             Callback<void(float)> amountChanged) {
    // The change is relative to the shown score, which may differ from the player's real one.
    return ChangeValueWithAnimation(_lastScore + changeAmount, animationTime, std::move(onFinish),
                                    std::move(amountChanged));
}

bool CoinExtension::ChangeValueWithAnimation(float newValue, float animationTime,
                                             ActionManager::ActionComplete onFinish,
                                             Callback<void(float)> amountChanged) {
    // A refused call drops both callbacks without calling them.
    if (!_coinAction.IsFinished()) return false;
    const float start = _lastScore;
    const auto step = [this, start, newValue,
                       amountChanged = std::move(amountChanged)](const ActionManager::UpdateParams& params) {
        const float shown = CountStep(start, newValue, params.progress);
        UpdateScore(shown);
        // Reports the whole change since the start, not since the last step: counting from 10 to
        // 20, the step that shows 15 reports 5.
        amountChanged(shown - start);
    };
    _coinAction = _actionManager.DoTimedAction(animationTime, Bind(this, step), std::move(onFinish));
    return true;
}

void CoinExtension::OnFrame() {
    // Runs before the balance count, so that a text update there already uses this frame's score.
    _actionManager.Update(Time::UnscaledDelta());
    if (balanceCountTime > 0 && _menuManager) CountBalance(Time::UnscaledDelta());
    // Without a curve the labels keep their own alpha.
    if (!fadeCurve.IsValid()) return;
    fadeCurve.EnsureInit();
    const float alpha = fadeCurve.Evaluate(Time::Now() - _lastCoinCollectedTime);
    if (group) {
        group->alpha = alpha;
        // The group takes the fade alone; setting the image and text as well would fade them
        // twice.
        return;
    }
    if (image) image->color.a = alpha;
    if (scoreText) scoreText->color.a = alpha;
}

}  // namespace Korvel::HyperCasualSetup::UI
