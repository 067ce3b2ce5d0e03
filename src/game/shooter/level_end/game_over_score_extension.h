#pragma once

#include "foundation/scheduling/routine_manager.h"
#include "frame/menus/menu_extension.h"

namespace Korvel {
class AReusableItem;
}

namespace Korvel::UI {
class Text;
}  // namespace Korvel::UI

namespace Korvel::Shooter {

/// Shows on the game-over screen the money credited in the level, rounded to a whole number.
///
/// With a `countTime` the money arrives rather than standing there: the amount counts up from zero, and an effect marks
/// the full amount. It runs on the menu's clock, in real seconds from the prepare, and each prepare starts it afresh.
/// Nothing here adds to the balance, which was credited as the money was collected.
class GameOverScoreExtension final : public UI::MenuExtension, public UI::IMenuExtension {
public:
    static void Describe(Fields<GameOverScoreExtension>& fields);

    void Prepare(UI::BaseMenu& menu) override;

    float countDelay = 0;               ///< Seconds before the count starts.
    float countTime = 0;                ///< Seconds of the count; 0 shows the amount at once.
    Ref<AReusableItem> countEndEffect;  ///< Once the amount is whole.

private:
    /// One frame of the count, `elapsed` seconds after the prepare.
    void Show(float elapsed);
    void ShowAmount(float amount);

    Ref<UI::Text> _scoreText;
    RoutineManager::Routine _count;
    float _earned = 0;
};

}  // namespace Korvel::Shooter
