#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace Korvel::UI {
class Image;
class Text;
}  // namespace Korvel::UI

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::Shooter {

/// The default level end's countdown. Its length grows with the battery levels sent in the level; when it runs out,
/// the level end finishes.
class LevelEndMenu final : public Behaviour {
public:
    static void Describe(Fields<LevelEndMenu>& fields);

    void Init(Core::LevelPlayer& levelPlayer, float totalBatteryLevel);
    void SetEnabled();
    void SetDisabled();

    /// Seconds for a battery total: at least the minimum.
    float CountdownFor(float totalBatteryLevel) const;
    float CountDownTime() const { return _countDownTime; }
    bool IsActive() const { return _isActive; }

protected:
    void OnFrame() override;

private:
    void ShowRemaining(float seconds);

    float _countDownTime = 0;
    float _countdownMultiplier = 1;
    float _countdownMin = 0;
    std::string _remainingSecondsPrefix;
    std::string _remainingSecondsSuffix;
    Ref<UI::Image> _countdownFg;
    Ref<UI::Image> _countdowBg;
    Ref<UI::Text> _remainingSecondsText;

    float _currentTime = 0;
    bool _isActive = false;
    Ref<Core::LevelPlayer> _player;
};

}  // namespace Korvel::Shooter
