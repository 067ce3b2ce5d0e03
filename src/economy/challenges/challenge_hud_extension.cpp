/*
 * Shows a challenge level's stars and remaining time by listening to the level rather than polling
 * it. Prepare looks up the challenge component of the current player, shows or hides the root,
 * fills in the first values and subscribes the handlers. From then on events of the player and of
 * the component drive the texts, the fill and the effects. The remembered session limits this
 * wiring to one time for each level.
 */
#include "economy/challenges/challenge_hud_extension.h"

#include <algorithm>

#include "economy/challenges/challenge_game_component.h"
#include "engine/core/text_format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "foundation/reuse/a_reusable_item.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

void ChallengeHudExtension::Describe(Fields<ChallengeHudExtension>& fields) {
    fields.Add("root", &ChallengeHudExtension::root)
        .Add("progressImage", &ChallengeHudExtension::progressImage)
        .Add("leftTime", &ChallengeHudExtension::leftTime)
        .Add("leftTimeFormat", &ChallengeHudExtension::leftTimeFormat)
        .Add("timerRoot", &ChallengeHudExtension::timerRoot)
        .Add("score", &ChallengeHudExtension::score)
        .Add("scoreFormat", &ChallengeHudExtension::scoreFormat)
        .Add("challengeChangedEffect", &ChallengeHudExtension::challengeChangedEffect)
        .Add("timerEndEffect", &ChallengeHudExtension::timerEndEffect);
}

void ChallengeHudExtension::Prepare(Korvel::UI::BaseMenu& menu) {
    _menuManager = &FlowController::Of(menu);
    const Ref<BaseLevelPlayer> player = _menuManager->CurrentPlayer();
    // _lastSession starts empty, so the first level passes. A further Prepare in the same session
    // returns here, which keeps the handlers below from being added twice.
    if (!player || _lastSession == player->Session()) return;
    _lastSession = player->Session();

    const Ref<ChallengeGameComponentData> game = ChallengeGameComponentData::GetFromPlayer(*player);
    if (root) root->GetSceneObject().SetActive(bool(game));
    if (!game) return;
    player->OnLevelChallengeChange += Bind(this, &ChallengeHudExtension::ChallengeChanged);
    ShowStars(*player);
    if (timerRoot) timerRoot->SetActive(game->TimerEnabled());
    if (!game->TimerEnabled()) return;
    // Shows the full limit at once, before the first timer event arrives.
    TimerUpdated(*game, 0);
    game->OnTimerUpdated += Bind(this, &ChallengeHudExtension::TimerUpdated);
    game->OnTimerEnded += Bind(this, &ChallengeHudExtension::TimerEnded);
}

void ChallengeHudExtension::ShowStars(BaseLevelPlayer& player) {
    const int current = player.LevelChallenge();
    const int total = player.TotalChallenge();
    score.SetText(TextFormat::Format(scoreFormat, current, total));
    if (progressImage) {
        // The cast comes before the division to avoid integer division: 3 of 4 stars fill 0.75, 5
        // of 4 are cut to 1, and a total of 0 gives 0.
        progressImage->fillAmount = total > 0 ? std::min(1.0f, static_cast<float>(current) / total) : 0;
    }
}

void ChallengeHudExtension::ChallengeChanged(BaseLevelPlayer& player, int /*challenge*/) {
    ShowStars(player);
    if (challengeChangedEffect) challengeChangedEffect->Play();
}

void ChallengeHudExtension::TimerUpdated(ChallengeGameComponentData& game, float elapsed) {
    // The elapsed time counts up, so a limit of 60 with 12.5 elapsed passes 47.5 to the format.
    leftTime.SetText(TextFormat::Format(leftTimeFormat, game.timeLimit - elapsed));
}

void ChallengeHudExtension::TimerEnded(ChallengeGameComponentData& /*game*/) {
    if (timerEndEffect) timerEndEffect->Play();
}

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
