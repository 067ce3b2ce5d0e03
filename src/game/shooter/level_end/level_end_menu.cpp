/*
 * Runs the countdown at a level's end and settles what happens once it is over. `Init` has to come
 * before `SetEnabled`, since it works out the length and stores the player through which the
 * progress flag and the level end are found. From then on `OnFrame` adds up time, drains the fill
 * image and rewrites the text until the length is passed; it then hides the object and calls
 * `RunOut`, which may spawn the notice and finishes the level end. The hint's flag is set as the
 * countdown is shown, and cleared if time runs out with a chest still ahead.
 */
#include "game/shooter/level_end/level_end_menu.h"

#include <algorithm>
#include <optional>

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/shooter/level_end/level_end_component.h"
#include "game/shooter/level_end/time_up_notice.h"
#include "level/context/base_game_context.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {

void LevelEndMenu::Describe(Fields<LevelEndMenu>& fields) {
    fields.Add("_countdownMultiplier", &LevelEndMenu::_countdownMultiplier)
        .Add("_countdownMin", &LevelEndMenu::_countdownMin)
        .Add("_remainingSecondsPrefix", &LevelEndMenu::_remainingSecondsPrefix)
        .Add("_remainingSecondsSuffix", &LevelEndMenu::_remainingSecondsSuffix)
        .Add("_countdownFg", &LevelEndMenu::_countdownFg)
        .Add("_countdowBg", &LevelEndMenu::_countdowBg)
        .Add("_remainingSecondsText", &LevelEndMenu::_remainingSecondsText)
        .Add("_timeUpRef", &LevelEndMenu::_timeUpRef)
        .Add("_firstRunHint", &LevelEndMenu::_firstRunHint)
        .Add("_firstRunKey", &LevelEndMenu::_firstRunKey);
}

void LevelEndMenu::Init(Core::LevelPlayer& levelPlayer, float totalBatteryLevel) {
    _player = levelPlayer;
    _countDownTime = CountdownFor(totalBatteryLevel);
}

float LevelEndMenu::CountdownFor(float totalBatteryLevel) const {
    // With a multiplier of 0.5 and a minimum of 5, a total of 4 gives 2 and is raised to 5
    // seconds, while a total of 20 gives 10.
    return std::max(_countdownMin, _countdownMultiplier * totalBatteryLevel);
}

void LevelEndMenu::SetEnabled() {
    _isActive = true;
    GetSceneObject().SetActive(true);
    if (_countdownFg) _countdownFg->fillAmount = 1;
    // The flag is taken only where there is a hint object to show, so a menu without one leaves
    // the progress untouched.
    if (_firstRunHint) _firstRunHint->SetActive(TakeFirstRun());
    ShowRemaining(_countDownTime);
}

Serialization::BaseGameProgress* LevelEndMenu::FirstRunProgress() const {
    const Ref<Core::BaseGameContext> context = _player ? _player->GetGameContext() : nullptr;
    return _firstRunKey.empty() || !context ? nullptr : &context->BaseGameProgressValue();
}

bool LevelEndMenu::TakeFirstRun() {
    Serialization::BaseGameProgress* const progress = FirstRunProgress();
    if (!progress || progress->GetBool(_firstRunKey)) return false;
    progress->SetBool(_firstRunKey, true);
    return true;
}

void LevelEndMenu::ForgetFirstRun() {
    if (Serialization::BaseGameProgress* const progress = FirstRunProgress()) progress->SetBool(_firstRunKey, false);
}

void LevelEndMenu::SetDisabled() {
    _isActive = false;
    GetSceneObject().SetActive(false);
}

void LevelEndMenu::OnFrame() {
    if (!_isActive) return;
    _currentTime += Time::Delta();
    float remaining = _countDownTime - _currentTime;
    if (_countdownFg) _countdownFg->fillAmount = _countDownTime > 0 ? remaining / _countDownTime : 0.0f;
    if (_currentTime > _countDownTime) {
        _currentTime = 0;
        SetDisabled();
        RunOut();
        // The last frame overshoots: at 5.02 of 5 seconds the rest is -0.02, which would read as
        // -20.
        remaining = 0;
    }
    ShowRemaining(remaining);
}

void LevelEndMenu::RunOut() {
    if (!_player) return;
    const Ref<LevelEndComponentData> levelEnd = LevelEndComponent::GetForPlayer(*_player);
    // A chest that came in during the last moments is still opening as the time runs out: the run reached it.
    const bool chestReached = levelEnd && levelEnd->ChestReached();
    const std::optional<float> chestDistance = levelEnd ? levelEnd->ChestDistance() : std::nullopt;
    if (_timeUpRef && !chestReached) {
        // Placed under the player, not under this menu, whose object has just been deactivated and
        // would hide the notice with it.
        _timeUp = Instantiate(_timeUpRef, {.parent = _player->GetTransform()});
        _timeUp->Show(chestDistance);
    }
    // The first chest he misses comes well after the first countdown, which he wins anyway: the hint says what brings
    // the chest in, so a missed one shows it again on the next countdown.
    if (!chestReached && chestDistance) ForgetFirstRun();
    if (levelEnd) levelEnd->FinishGame();
}

void LevelEndMenu::ShowRemaining(float seconds) {
    // Shown in milliseconds.
    const std::string milliseconds = std::to_string(Math::RoundToInt(static_cast<double>(seconds) * 1000));
    if (_remainingSecondsText) {
        _remainingSecondsText->SetText(_remainingSecondsPrefix + milliseconds + _remainingSecondsSuffix);
    }
}

}  // namespace Korvel::Shooter
