#pragma once

#include <optional>

#include "engine/core/math/vector.h"
#include "engine/core/ref.h"

namespace Korvel {
class Component;
}

namespace Korvel::UI {
class BaseMenu;
class Button;
}  // namespace Korvel::UI

namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::HyperCasualSetup::UI {
class MenuManager;
}

namespace Korvel::Runner {
class RunnerController;
}

namespace Korvel::Playtest {

/// What a scripted player may read of the scene. It acts only by touching what it finds here.
class View {
public:
    /// Absent until the game has started its flow.
    static Ref<HyperCasualSetup::UI::MenuManager> Flow();
    /// The screen on top of the stack, once it is open and the flow is idle: one that waits for the player.
    static Ref<Korvel::UI::BaseMenu> WaitingMenu();
    /// The button that leads on from a waiting screen: start, continue or next. Absent on the heads-up display.
    static Ref<Korvel::UI::Button> WayOn(Korvel::UI::BaseMenu& menu);
    /// The buy button of the cheapest upgrade on show that can be paid for now, if any: buying the cheapest first
    /// spreads the coins over every upgrade on offer.
    static Ref<Korvel::UI::Button> CheapestAffordableUpgrade();
    /// The pause button of the heads-up display, while the run is under way.
    static Ref<Korvel::UI::Button> PauseButton();
    /// Whether the level in play has started its run: its start screen is gone and the runner takes steering.
    static bool RunHasBegun();
    /// The runner of the level in play, while it runs.
    static Ref<Runner::RunnerController> Runner();
    /// The level in play, once it has started.
    static Ref<HyperCasualSetup::BaseLevelPlayer> Level();

    /// The pixel at the centre of a widget; none for one that no canvas shows.
    static std::optional<Vector2> PixelOf(Component& widget);
    /// The screen's size in pixels.
    static Vector2 ScreenSize();
};

}  // namespace Korvel::Playtest
