/*
 * Adds challenge scores and threshold prizes to the game over menu. Prepare fills the view once
 * per play session, showing thresholds as they stood in the old result. When the menu opens, they
 * are compared with the merged result and the changes are queued as delayed actions, with input
 * off until the queue is empty. Prizes are applied to the game data as their action runs, not when
 * the view is filled. The replay and no-thanks buttons then lead back into the level or on to the
 * next one.
 */
#include "economy/challenges/challenge_game_over_extension.h"

#include "economy/challenges/challenge_data.h"
#include "engine/animator/animator.h"
#include "engine/core/text_format.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/reuse/a_reusable_item.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/screens/game_over_menu.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

void ChallengeGameOverExtension::Describe(Fields<ChallengeGameOverExtension>& fields) {
    fields.Add("currentScore", &ChallengeGameOverExtension::currentScore)
        .Add("bestScore", &ChallengeGameOverExtension::bestScore)
        .Add("prizes", &ChallengeGameOverExtension::prizes)
        .Add("data", &ChallengeGameOverExtension::data)
        .Add("replayButton", &ChallengeGameOverExtension::replayButton)
        .Add("noThanksButton", &ChallengeGameOverExtension::noThanksButton)
        .Add("animator", &ChallengeGameOverExtension::animator)
        .Add("openingState", &ChallengeGameOverExtension::openingState)
        .Add("bestScoreBrokeEffect", &ChallengeGameOverExtension::bestScoreBrokeEffect)
        .Add("takePrizeDelay", &ChallengeGameOverExtension::takePrizeDelay)
        .Add("prizeFormat", &ChallengeGameOverExtension::prizeFormat)
        .Add("prizeLimitFormat", &ChallengeGameOverExtension::prizeLimitFormat)
        .Add("bestScoreFormat", &ChallengeGameOverExtension::bestScoreFormat)
        .Add("currentScoreFormat", &ChallengeGameOverExtension::currentScoreFormat)
        .Add("replayClaimKey", &ChallengeGameOverExtension::replayClaimKey)
        .Add("freeTicketPerNewLevel", &ChallengeGameOverExtension::freeTicketPerNewLevel)
        .Add("levelEnsScoreEvent", &ChallengeGameOverExtension::levelEnsScoreEvent);
}

bool ChallengeGameOverExtension::Reaches(const std::shared_ptr<LevelResult>& result, float threshold) {
    // A missing result reaches nothing, not even a threshold of 0.
    return result && static_cast<float>(result->levelChallenge) >= threshold;
}

AGameContext& ChallengeGameOverExtension::Context() const {
    return *FlowController::Of(*_menu).Context();
}

void ChallengeGameOverExtension::Prepare(Korvel::UI::BaseMenu& menu) {
    _menu = Ref(&menu).Cast<GameOverMenu>();
    const Ref<BaseLevelPlayer> player = FlowController::Of(menu).CurrentPlayer();
    // The session is remembered before Initialize runs, so another Prepare for the same play
    // returns here and leaves the queued actions and listeners as they are. GrantPrize depends on
    // this, since it prepares the menu again in the middle of the queue.
    if (!player || _session == player->Session()) return;
    _session = player->Session();
    Initialize();
}

void ChallengeGameOverExtension::Initialize() {
    FlowController& flow = FlowController::Of(*_menu);
    _animatorAction = {.state = openingState, .speed = 1};
    PlayOpening();
    if (replayButton) {
        // Initialize runs again for each new session, so old listeners are dropped first;
        // otherwise one tap would restart the level several times. This also removes listeners
        // added to the button elsewhere.
        replayButton->onClick.Clear();
        replayButton->onClick += Bind(this, &ChallengeGameOverExtension::Replay);
    }
    if (noThanksButton) {
        noThanksButton->onClick.Clear();
        noThanksButton->onClick += Bind(this, &ChallengeGameOverExtension::NoThanks);
    }
    _menu->onOpen.SubscribeOnce(Bind(this, &ChallengeGameOverExtension::MenuOpened));
    _actions.clear();

    _results = _menu->Results();
    // Kept because MenuOpened and GrantPrize look the level up again by this id instead of holding
    // a pointer into the asset between delays.
    _levelId = flow.LastOpenedId();
    const ChallengeData::Level* level = data ? data->TryGetLevel(_levelId) : nullptr;
    const int count = level ? static_cast<int>(level->scores.size()) : 0;
    prizes.SetCount(count);
    prizes.ReverseOrder();
    for (int i = 0; i < count; ++i) {
        Korvel::UI::UIItem& element = *prizes[i];
        const ChallengeData::Score& score = level->scores[i];
        // Shows the result from before this play; MenuOpened relies on that state to tell which
        // thresholds have changed.
        element.SetState(Reaches(_results.OldResult, score.value) ? 1 : 0, 0);
        element.SetText(0, TextFormat::Format(prizeLimitFormat, score.value));
        element.SetText(1, TextFormat::Format(prizeFormat, score.prize.GetDisplayString(0)));
        if (const Ref<Image> image = element.TryGetImage(0)) image->sprite = score.icon;
    }
    const int merged = _results.MergedResult ? _results.MergedResult->levelChallenge : 0;
    const int current = _results.NewResult ? _results.NewResult->levelChallenge : 0;
    bestScore.SetText(TextFormat::Format(bestScoreFormat, merged));
    currentScore.SetText(TextFormat::Format(currentScoreFormat, current));
    if (level && count > 0) {
        // The limit reported is the last threshold, which is the highest because the scores are in
        // rising order.
        Context().FireAnalyticsEvent(
            levelEnsScoreEvent,
            {{"limit_score", TextFormat::Number(level->scores.back().value)}, {"score", std::to_string(current)}}, -1);
    }
}

void ChallengeGameOverExtension::PlayOpening() {
    if (!animator || !_animatorAction.state) return;
    if (!animator->IsInitialized()) {
        // An animator that isn't initialized yet leaves this flag set, and OnFrame tries again
        // until the state can be played.
        _openingPending = true;
        return;
    }
    _openingPending = false;
    animator->Play(_animatorAction.state, Animator::AnyLayer, 0.0f);
    animator->Advance(0);
    animator->speed = _animatorAction.speed;
}

void ChallengeGameOverExtension::OnFrame() {
    if (_openingPending) PlayOpening();
}

void ChallengeGameOverExtension::MenuOpened(Korvel::UI::BaseMenu& menu) {
    menu.SetInteractable(false);
    const ChallengeData::Level* level = data ? data->TryGetLevel(_levelId) : nullptr;
    // Takes the smaller count, so the index stays valid in both the thresholds and the shown
    // elements.
    const int count = level ? std::min(static_cast<int>(level->scores.size()), prizes.Count()) : 0;
    for (int i = 0; i < count; ++i) {
        const bool reached = Reaches(_results.MergedResult, level->scores[i].value);
        // Only thresholds whose shown state differs from the merged result are queued. With
        // thresholds 2, 5 and 8, an old best of 3 and a merged best of 7, the states start as 1,
        // 0, 0 and only index 1 gets an action.
        if (reached == (prizes[i]->CurrentState() == 1)) continue;
        _actions.push_back(Bind(this, [this, i, reached] { GrantPrize(i, reached); }));
    }
    const int oldBest = _results.OldResult ? _results.OldResult->levelChallenge : 0;
    const int mergedBest = _results.MergedResult ? _results.MergedResult->levelChallenge : 0;
    // Queued after the prizes, so the new-best effect plays last; equalling the old best queues
    // nothing.
    if (oldBest < mergedBest) {
        _actions.push_back(Bind(this, [this] {
            if (bestScoreBrokeEffect) bestScoreBrokeEffect->Play();
        }));
    }
    RunNextAction();
}

void ChallengeGameOverExtension::RunNextAction() {
    if (!_menu) return;
    if (_actions.empty()) return _menu->SetInteractable(true);
    // Each action waits `takePrizeDelay`, the first one included, and then schedules the next. Two
    // prizes and a new best therefore take three delays before the empty queue turns input back
    // on.
    _menu->GetActionManager().DoAction(Bind(this,
                                            [this](bool, const Value&) {
                                                if (_actions.empty()) return;
                                                // Moved out and removed before it runs, so the
                                                // action can safely outlive any change it causes to
                                                // the queue.
                                                const Callback<void()> action = std::move(_actions.front());
                                                _actions.pop_front();
                                                action();
                                                RunNextAction();
                                            }),
                                       takePrizeDelay);
}

void ChallengeGameOverExtension::GrantPrize(int index, bool reached) {
    const ChallengeData::Level* level = data ? data->TryGetLevel(_levelId) : nullptr;
    if (!level || index >= prizes.Count()) return;
    Korvel::UI::UIItem& element = *prizes[index];
    element.SetState(reached ? 1 : 0);
    if (element.animator && !element.extraAnims.empty()) element.PlayExtraAnim(0);
    if (const Ref<AReusableItem> effect = element.TryGetEffect(0)) effect->Play();
    AGameContext& context = Context();
    // The prize is applied with the new result's `score`, while the thresholds are compared with
    // `levelChallenge`.
    const float score = _results.NewResult ? _results.NewResult->score : 0;
    level->scores[index].prize.ApplyToData(context, context.GameProgressValue(), score, 0, true);
    // Requested after the prize is applied, so that the save can include it; the menu is then
    // prepared again with the changed data.
    context.RequestSave();
    _menu->Prepare();
}

void ChallengeGameOverExtension::Replay() {
    FlowController& flow = FlowController::Of(*_menu);
    if (replayClaimKey.empty()) {
        flow.LevelRestart();
        return;
    }
    // Input stays off while the claim is pending, so a second tap can't start another. Every
    // result turns it back on, but only `Claimed` restarts the level.
    _menu->SetInteractable(false);
    Context().ClaimReward(replayClaimKey, Bind(this, [this](AGameContext::ClaimResult result) {
                              _menu->SetInteractable(true);
                              if (result == AGameContext::ClaimResult::Claimed) {
                                  FlowController::Of(*_menu).LevelRestart();
                              }
                          }));
}

void ChallengeGameOverExtension::NoThanks() {
    // No result is taken from the interstitial, so the menu goes on to the next level whether or
    // not one was shown.
    Context().ShowInterstitial(std::string(c_interstitialName));
    _menu->NextLevelAction();
}

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
