#pragma once

#include "frame/forward.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/text_reference.h"

namespace Korvel {
class AReusableItem;
}

namespace Korvel::HyperCasualSetup::UI {

/// The heads-up display: follows the level's score and grade, and offers pause and restart. Only the flow controller
/// can show it.
class GameHud : public BaseMenu {
public:
    static void Describe(Fields<GameHud>& fields);

    void Prepare() override;
    virtual void Prepare(BaseLevelPlayer& player);

    void PauseAction();
    void RestartAction();

    Ref<Button> pauseButton;
    Ref<Button> restartButton;

    // Raised when the flow controller has accepted the request.
    Event<GameHud&> onRestart;
    Event<GameHud&> onPause;

protected:
    void OnCreate() override;

    /// The level player's session that it was last prepared for; during `Prepare`, still the one before.
    std::uint32_t _currentSession = 0;

private:
    void ShowScore(BaseLevelPlayer& player, float score);
    void ShowChallenge(BaseLevelPlayer& player, int challenge);

    TextReference _scoreText;
    Ref<AReusableItem> _scoreEffect;
    TextReference _challengeText;
    Ref<AReusableItem> _challengeEffect;
};

}  // namespace Korvel::HyperCasualSetup::UI
