#include "game/shooter/level_end/level_end_menu.h"

#include <algorithm>

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/shooter/level_end/level_end_component.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {

void LevelEndMenu::Describe(Fields<LevelEndMenu>& fields) {
    fields.Add("_countdownMultiplier", &LevelEndMenu::_countdownMultiplier)
        .Add("_countdownMin", &LevelEndMenu::_countdownMin)
        .Add("_remainingSecondsPrefix", &LevelEndMenu::_remainingSecondsPrefix)
        .Add("_remainingSecondsSuffix", &LevelEndMenu::_remainingSecondsSuffix)
        .Add("_countdownFg", &LevelEndMenu::_countdownFg)
        .Add("_countdowBg", &LevelEndMenu::_countdowBg)
        .Add("_remainingSecondsText", &LevelEndMenu::_remainingSecondsText);
}

void LevelEndMenu::Init(Core::LevelPlayer& levelPlayer, float totalBatteryLevel) {
    _player = levelPlayer;
    _countDownTime = CountdownFor(totalBatteryLevel);
}

float LevelEndMenu::CountdownFor(float totalBatteryLevel) const {
    return std::max(_countdownMin, _countdownMultiplier * totalBatteryLevel);
}

void LevelEndMenu::SetEnabled() {
    _isActive = true;
    GetSceneObject().SetActive(true);
    if (_countdownFg) _countdownFg->fillAmount = 1;
    ShowRemaining(_countDownTime);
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
        if (_player) {
            if (const Ref<LevelEndComponentData> levelEnd = LevelEndComponent::GetForPlayer(*_player)) {
                levelEnd->FinishGame();
            }
        }
        remaining = 0;
    }
    ShowRemaining(remaining);
}

void LevelEndMenu::ShowRemaining(float seconds) {
    // Shown in milliseconds.
    const std::string milliseconds = std::to_string(Math::RoundToInt(static_cast<double>(seconds) * 1000));
    if (_remainingSecondsText) {
        _remainingSecondsText->SetText(_remainingSecondsPrefix + milliseconds + _remainingSecondsSuffix);
    }
}

}  // namespace Korvel::Shooter
