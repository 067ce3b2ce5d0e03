#pragma once

#include <string>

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
/// With a `countTime` the money arrives rather than standing there: the amount counts up from zero, and an effect marks
/// the full amount, while its coins fly off to a tally beside the balance, which grows by each coin's share as it
/// lands until it too shows the whole. The balance itself keeps what it holds: it was credited as the money was
/// collected, and may since have been spent. It all runs on the menu's clock, in real seconds from the prepare, and
/// each prepare starts it afresh.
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
    Ref<UI::RectTransform> flightEnd;  ///< Where they land: the tally.
    Ref<AReusableItem> landingEffect;  ///< As each coin lands.
    Ref<UI::Text> landedText;          ///< The tally: the money landed so far, in `landedFormat`.
    std::string landedFormat = "+{0:0}";

private:
    /// One frame of the count, `elapsed` seconds after the prepare.
    void Show(float elapsed);
    void ShowAmount(float amount);
    void LaunchCoins();
    /// One frame of the tally, which follows the coins as they land.
    void ShowLanded(float elapsed);
    void ShowLandedAmount(float amount);

    Ref<UI::Text> _scoreText;
    RoutineManager::Routine _count;
    RoutineManager::Routine _tally;
    float _earned = 0;
    bool _launched = false;
    int _tallied = 0;  ///< Coins of the flight that the tally shows as landed.
};

}  // namespace Korvel::Shooter
