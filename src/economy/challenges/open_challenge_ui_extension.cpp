/*
 * Opens the challenge list from a button and closes it from the list's own back button. Prepare
 * must run first, since it supplies the flow controller and the menu beside which the list is
 * created. The list is made once, at the first opening, and reused until OnDestroy removes it.
 */
#include "economy/challenges/open_challenge_ui_extension.h"

#include "economy/challenges/challenge_list_ui.h"
#include "engine/ui/widgets/button.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

void OpenChallengeUIExtension::Describe(Fields<OpenChallengeUIExtension>& fields) {
    fields.Add("challengeMenuRes", &OpenChallengeUIExtension::challengeMenuRes)
        .Add("openMenuButton", &OpenChallengeUIExtension::openMenuButton);
}

void OpenChallengeUIExtension::Prepare(Korvel::UI::BaseMenu& menu) {
    _menu = menu;
    _menuManager = &FlowController::Of(menu);
    const Ref<BaseLevelPlayer> player = _menuManager->CurrentPlayer();
    // No player counts as session 0. As _lastSession starts empty, the first Prepare still gets
    // through in that case.
    const std::uint32_t session = player ? player->Session() : 0;
    if (_lastSession == session) return;
    _lastSession = session;
    NewSessionStarted();
}

void OpenChallengeUIExtension::NewSessionStarted() {
    if (!openMenuButton) return;
    // Clearing first leaves one OpenMenu handler however many sessions pass, but it also drops
    // handlers that others added to this button.
    openMenuButton->onClick.Clear();
    openMenuButton->onClick += Bind(this, &OpenChallengeUIExtension::OpenMenu);
}

Ref<ChallengeListUI> OpenChallengeUIExtension::ChallengeMenuSafe() {
    // Returns the existing list, or null while the resource or the flow controller is not set;
    // OpenMenu then does nothing.
    if (_challengeMenu || !challengeMenuRes || !_menuManager) return _challengeMenu;
    _challengeMenu = Instantiate(challengeMenuRes, {.parent = _menu ? _menu->GetTransform().Parent() : nullptr});
    _menuManager->EnsureRegistration(_challengeMenu);
    if (_challengeMenu->backButton) {
        _challengeMenu->backButton->onClick += Bind(this, &OpenChallengeUIExtension::ChallengeMenuBack);
    }
    return _challengeMenu;
}

void OpenChallengeUIExtension::OpenMenu() {
    if (const Ref<ChallengeListUI> list = ChallengeMenuSafe()) _menuManager->PushMenu(list);
}

void OpenChallengeUIExtension::ChallengeMenuBack() {
    if (_challengeMenu && _menuManager) _menuManager->TryPopMenu(_challengeMenu);
}

void OpenChallengeUIExtension::OnDestroy() {
    if (_challengeMenu) {
        // The flow must let go of the list before its scene object is destroyed.
        if (_menuManager) _menuManager->Unregister(_challengeMenu);
        Destroy(_challengeMenu->GetSceneObject());
    }
    MenuExtension::OnDestroy();
}

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
