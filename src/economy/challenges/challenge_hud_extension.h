#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frame/forward.h"
#include "frame/menus/menu_extension.h"
#include "frame/menus/text_reference.h"

namespace Korvel {
class AReusableItem;
}

namespace Korvel::UI {
class CanvasGroup;
}

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

class ChallengeGameComponentData;

/// Shows a challenge level's time left and stars on the heads-up display; hidden in other levels.
class ChallengeHudExtension : public Korvel::UI::MenuExtension, public Korvel::UI::IMenuExtension {
public:
    static void Describe(Fields<ChallengeHudExtension>& fields);

    /// Follows the level's challenge component, once for each loaded level.
    void Prepare(Korvel::UI::BaseMenu& menu) override;

    Ref<Korvel::UI::CanvasGroup> root;
    Ref<Korvel::UI::Image> progressImage;  ///< Filled to the share of stars collected.
    Korvel::UI::TextReference leftTime;
    std::string leftTimeFormat = "{0}";  ///< With the seconds left.
    Ref<SceneObject> timerRoot;
    Korvel::UI::TextReference score;
    std::string scoreFormat = "{0}";  ///< With the stars collected and their total.
    Ref<AReusableItem> challengeChangedEffect;
    Ref<AReusableItem> timerEndEffect;

private:
    void ShowStars(BaseLevelPlayer& player);
    void ChallengeChanged(BaseLevelPlayer& player, int challenge);
    void TimerUpdated(ChallengeGameComponentData& game, float elapsed);
    void TimerEnded(ChallengeGameComponentData& game);

    Ref<FlowController> _menuManager;
    std::optional<std::uint32_t> _lastSession;
};

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
