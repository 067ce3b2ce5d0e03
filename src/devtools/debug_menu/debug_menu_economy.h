#pragma once

#include "devtools/debug_menu/debug_menu.h"

namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::DebugMenu {

/// Grants coins.
class DebugMenuEconomy final : public Component, public IDebugMenuExtension {
public:
    static void Describe(Fields<DebugMenuEconomy>& fields);

    void Init(DebugMenu& debugMenu) override;
    void AddTotalScore100() { AddTotalScore(100); }
    void AddTotalScoreMillion() { AddTotalScore(1'000'000); }

    Ref<UI::Button> buttonAddTotalScore100;
    Ref<UI::Button> buttonAddTotalScoreMillion;

private:
    void OnMenuOpened();
    /// Reports no transaction, and nudges the running level's score so that its displays show the new balance.
    void AddTotalScore(float amount);

    Ref<HyperCasualSetup::AGameContext> _context;
    Ref<HyperCasualSetup::BaseLevelPlayer> _player;  ///< The running level's, as the menu opened.
};

}  // namespace Korvel::DebugMenu
