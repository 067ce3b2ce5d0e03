#pragma once

#include "frame/forward.h"
#include "frame/menus/base_menu.h"

namespace Korvel::HyperCasualSetup::UI {

/// The first screen of a game that doesn't start straight in a level.
class MainMenu : public BaseMenu {
public:
    static void Describe(Fields<MainMenu>& fields);

    Ref<Button> playButton;
    Ref<Button> levelsButton;
    Ref<Button> marketButton;

    Callback<void(MainMenu&)> onPlayGame;
    Callback<void(MainMenu&)> openLevelsMenu;
    Callback<void(MainMenu&)> openMarket;

protected:
    void OnCreate() override;
};

}  // namespace Korvel::HyperCasualSetup::UI
