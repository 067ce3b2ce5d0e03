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

namespace Korvel::Serialization {
class BaseGameProgress;
}

namespace Korvel::Shooter {

class TimeUpNotice;

/// The default level end's countdown. Its length grows with the battery levels sent in the level; when it runs out,
/// it shows its time-up notice and the level end finishes. On the first countdown of a save, and on the first after
/// a countdown that ran out short of the chest, it also shows its hint.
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
    /// The notice spawned when the countdown ran out; absent before.
    const Ref<TimeUpNotice>& TimeUp() const { return _timeUp; }

protected:
    void OnFrame() override;

private:
    void ShowRemaining(float seconds);
    void RunOut();
    /// True only the first time it is asked in a save, or since the last `ForgetFirstRun`; records it in the progress.
    bool TakeFirstRun();
    void ForgetFirstRun();
    /// Where the hint's flag is kept; none without a flag's name or a game.
    Serialization::BaseGameProgress* FirstRunProgress() const;

    float _countDownTime = 0;
    float _countdownMultiplier = 1;
    float _countdownMin = 0;
    std::string _remainingSecondsPrefix;
    std::string _remainingSecondsSuffix;
    Ref<UI::Image> _countdownFg;
    Ref<UI::Image> _countdowBg;
    Ref<UI::Text> _remainingSecondsText;
    Ref<TimeUpNotice> _timeUpRef;
    Ref<SceneObject> _firstRunHint;
    std::string _firstRunKey;  ///< The progress flag set once the hint has been shown, cleared by a chest missed.

    float _currentTime = 0;
    bool _isActive = false;
    Ref<Core::LevelPlayer> _player;
    Ref<TimeUpNotice> _timeUp;
};

}  // namespace Korvel::Shooter
