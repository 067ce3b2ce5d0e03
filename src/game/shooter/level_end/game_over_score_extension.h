#pragma once

#include <vector>

#include "foundation/scheduling/routine_manager.h"
#include "frame/menus/menu_extension.h"

namespace Korvel {
class AReusableItem;
}

namespace Korvel::UI {
class RectTransform;
class Text;
}  // namespace Korvel::UI

namespace Korvel::HyperCasualSetup::UI {
class CoinExtension;
}

namespace Korvel::Shooter {

/// Shows on the game-over screen the money credited in the level, rounded to a whole number.
///
/// With a `countTime` the money arrives rather than standing there: the amount counts up from zero, coins fly from it
/// to the balance, the balance grows as they land, and an effect marks the full amount. The balance was credited as
/// the money was collected, so it starts from what it held before the level. It all runs on the menu's clock, in real
/// seconds from the prepare, and each prepare starts it afresh.
class GameOverScoreExtension final : public UI::MenuExtension, public UI::IMenuExtension {
public:
    static void Describe(Fields<GameOverScoreExtension>& fields);

    void Prepare(UI::BaseMenu& menu) override;

    float countDelay = 0;  ///< Seconds before the count starts.
    float countTime = 0;   ///< Seconds of the count; 0 shows the amount at once and moves nothing.
    /// Shows the balance less its own amount ({3}), which this sets; listed before this extension on the menu.
    Ref<HyperCasualSetup::UI::CoinExtension> balance;
    Ref<AReusableItem> countEndEffect;  ///< Once the amount is whole.
    /// Hidden images, each shown for one flight; as many fly as there are whole coins, up to all of them.
    std::vector<Ref<UI::RectTransform>> coins;
    Ref<UI::RectTransform> flightStart;
    Ref<UI::RectTransform> flightEnd;
    float flightTime = 0.45f;          ///< Seconds of each flight; the balance trails the amount by as much.
    Ref<AReusableItem> landingEffect;  ///< As each coin lands.

private:
    /// One frame of the count, `elapsed` seconds after the prepare.
    void Show(float elapsed);
    void ShowAmount(float amount);
    void PlaceCoin(int index, float flight);
    float LaunchTime(int index) const;
    void HideCoins();

    Ref<UI::Text> _scoreText;
    RoutineManager::Routine _count;
    float _earned = 0;
    float _arriving = 0;  ///< Of the amount, what the balance grows by.
    int _flying = 0;      ///< How many coins this count sends.
    int _landed = 0;
    bool _whole = false;
};

}  // namespace Korvel::Shooter
