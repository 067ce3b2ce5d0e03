/*
 * Ties a countdown and the star count of a challenge level to its player. Start stores the
 * component on the player under a fixed key, which is how GetFromPlayer finds it, and subscribes
 * to challenge changes. The timer runs as a timed action that refreshes the remaining time;
 * reaching its end or collecting the last star raises both a code event and a wired output.
 */
#include "economy/challenges/challenge_game_component.h"

#include "frame/levels/base_level_player.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

void ChallengeGameComponentData::Describe(Fields<ChallengeGameComponentData>& fields) {
    fields.Base<Core::WiredComponent>()
        .Add("timeLimit", &ChallengeGameComponentData::timeLimit)
        .Add("startTimerOnStart", &ChallengeGameComponentData::startTimerOnStart);
}

Ref<ChallengeGameComponentData> ChallengeGameComponentData::GetFromPlayer(const Core::LevelPlayer& player) {
    return player.GetExtra<ChallengeGameComponentData>(Value(c_game));
}

void ChallengeGameComponentData::Start(const InitArgs& /*args*/) {
    _player = BaseLevelPlayer::Of(*this);
    _player->SetExtra(Value(c_game), Ref(this));
    _leftTime = timeLimit;
    _player->OnLevelChallengeChange += Bind(this, &ChallengeGameComponentData::ChallengeChanged);
    if (startTimerOnStart && TimerEnabled()) StartTimer();
}

void ChallengeGameComponentData::End() {
    StopTimer();
}

void ChallengeGameComponentData::StartTimer() {
    // Ends a run still in progress before its handle is overwritten, so two countdowns can't both
    // write `_leftTime`.
    _timerAction.Stop();
    _leftTime = timeLimit;
    _timerAction =
        GetLevelPlayer()->FixedActionManager().DoTimedAction(timeLimit,
                                                             Bind(this,
                                                                  [this](const ActionManager::UpdateParams& params) {
                                                                      // Progress is a share of the limit: at 0.25 of 60
                                                                      // seconds, 15 have elapsed and 45 are left.
                                                                      const float elapsed = params.progress * timeLimit;
                                                                      _leftTime = timeLimit - elapsed;
                                                                      OnTimerUpdated(*this, elapsed);
                                                                  }),
                                                             Bind(this, [this](const Value&, bool completed) {
                                                                 // A run that did not complete raises no time-up
                                                                 // event. On completion the remaining time is zeroed
                                                                 // first, so listeners read 0 from LeftTime.
                                                                 if (!completed) return;
                                                                 _leftTime = 0;
                                                                 OnTimerEnded(*this);
                                                                 Fire(TimerEnded);
                                                             }));
}

void ChallengeGameComponentData::StopTimer() {
    _timerAction.Stop();
}

void ChallengeGameComponentData::LevelStarted() {
    // StartTimer resets to the full limit, so a countdown already begun in Start is left alone.
    if (TimerEnabled() && !TimerRunning()) StartTimer();
}

void ChallengeGameComponentData::ChallengeChanged(BaseLevelPlayer& player, int /*challenge*/) {
    if (player.LevelChallenge() != player.TotalChallenge()) return;
    // Stopped before listeners are told, so the countdown doesn't run on after the last star.
    StopTimer();
    onAllChallengesCompleted(*this);
    Fire(AllChallengesCompleted);
}

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
