/*
 * Passes each button press on to the matching callback, with the menu itself as the argument.
 */
#include "frame/screens/main_menu.h"

#include "engine/ui/widgets/button.h"

namespace Korvel::HyperCasualSetup::UI {

void MainMenu::Describe(Fields<MainMenu>& fields) {
    fields.Base<BaseMenu>()
        .Add("playButton", &MainMenu::playButton)
        .Add("levelsButton", &MainMenu::levelsButton)
        .Add("marketButton", &MainMenu::marketButton);
}

void MainMenu::OnCreate() {
    BaseMenu::OnCreate();
    // The lambda reads the callback when the button is pressed, so it may be assigned after
    // creation.
    Listen(playButton, Bind(this, [this] { onPlayGame(*this); }));
    Listen(levelsButton, Bind(this, [this] { openLevelsMenu(*this); }));
    Listen(marketButton, Bind(this, [this] { openMarket(*this); }));
}

}  // namespace Korvel::HyperCasualSetup::UI
