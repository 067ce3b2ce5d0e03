#pragma once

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
    /// The pause button of the heads-up display, while the run is under way.
    static Ref<Korvel::UI::Button> PauseButton();
    /// The runner of the level in play, while it runs.
    static Ref<Runner::RunnerController> Runner();

    /// The pixel at the centre of a widget.
    static Vector2 PixelOf(Component& widget);
    /// The screen's size in pixels.
    static Vector2 ScreenSize();
};

}  // namespace Korvel::Playtest
