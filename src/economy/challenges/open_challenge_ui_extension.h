#pragma once

#include <cstdint>
#include <optional>

#include "frame/forward.h"
#include "frame/menus/menu_extension.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

class ChallengeListUI;

/// A button on a menu that opens the challenge list, whose back button closes it again.
class OpenChallengeUIExtension : public Korvel::UI::MenuExtension, public Korvel::UI::IMenuExtension {
public:
    static void Describe(Fields<OpenChallengeUIExtension>& fields);

    void Prepare(Korvel::UI::BaseMenu& menu) override;
    /// Pushes the list over the menu.
    void OpenMenu();
    /// Made on first use, and destroyed with the extension.
    Ref<ChallengeListUI> ChallengeMenuSafe();
    void ChallengeMenuBack();

    Ref<ChallengeListUI> challengeMenuRes;
    Ref<Korvel::UI::Button> openMenuButton;

protected:
    /// Once for each loaded level, or once without one.
    virtual void NewSessionStarted();
    void OnDestroy() override;

private:
    Ref<ChallengeListUI> _challengeMenu;
    std::optional<std::uint32_t> _lastSession;
    Ref<FlowController> _menuManager;
    Ref<Korvel::UI::BaseMenu> _menu;
};

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
