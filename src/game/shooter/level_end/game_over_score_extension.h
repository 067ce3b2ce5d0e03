#pragma once

#include "foundation/scheduling/routine_manager.h"
#include "frame/menus/menu_extension.h"

namespace Korvel {
class AReusableItem;
}

namespace Korvel::UI {
class BurstFlight;
class RectTransform;
class Text;
}  // namespace Korvel::UI

namespace Korvel::Shooter {

/// Shows on the game-over screen the money credited in the level, rounded to a whole number.
///
/// With a `countTime` the money arrives rather than standing there: the amount counts up from zero while its coins fly
/// into the balance, and an effect marks the full amount. The balance was credited as the money was collected, so it
/// only punches as they land. It all runs on the menu's clock, in real seconds from the prepare, and each prepare
/// starts it afresh.
class GameOverScoreExtension final : public UI::MenuExtension, public UI::IMenuExtension {
public:
    static void Describe(Fields<GameOverScoreExtension>& fields);

    void Prepare(UI::BaseMenu& menu) override;

    float countDelay = 0;               ///< Seconds before the count starts, and the coins with it.
    float countTime = 0;                ///< Seconds of the count; 0 shows the amount at once and flies nothing.
    Ref<AReusableItem> countEndEffect;  ///< Once the amount is whole.
    /// As many coins fly as there are whole coins, up to all of the flight's.
    Ref<UI::BurstFlight> flight;
    Ref<UI::RectTransform> flightStart;
    Ref<UI::RectTransform> flightEnd;  ///< The balance.
    Ref<AReusableItem> landingEffect;  ///< The balance's punch, as each coin lands.

private:
    /// One frame of the count, `elapsed` seconds after the prepare.
    void Show(float elapsed);
    void ShowAmount(float amount);
    void LaunchCoins();

    Ref<UI::Text> _scoreText;
    RoutineManager::Routine _count;
    float _earned = 0;
    bool _launched = false;
};

}  // namespace Korvel::Shooter
