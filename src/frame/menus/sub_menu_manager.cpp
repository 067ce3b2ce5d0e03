/*
 * Keeps a menu outside the stack in step with two things: the wish given to `SetEnabled` and
 * whether the parent is fully open. A change of either leads to `UpdateState`, which runs one
 * animation at a time and compares again when it ends.
 */
#include "frame/menus/sub_menu_manager.h"

#include "frame/menus/menu_manager.h"

namespace Korvel::UI {

SubMenuManagerBase::SubMenuManagerBase(const Ref<BaseMenu>& menuRes, MenuManager& manager)
    : _menu(Instantiate(menuRes)) {
    manager.EnsureRegistration(_menu);
}

SubMenuManagerBase::SubMenuManagerBase(const Ref<BaseMenu>& menuRes, BaseMenu& parentMenu)
    : SubMenuManagerBase(menuRes, *parentMenu.GetMenuManager()) {
    _parentMenu = parentMenu;
    parentMenu.onOpen += Bind(this, &SubMenuManagerBase::UpdateState);
    parentMenu.onClose += Bind(this, &SubMenuManagerBase::UpdateState);
}

void SubMenuManagerBase::SetEnabled(bool enabled) {
    if (std::exchange(_isMenuOpen, enabled) != enabled) UpdateState();
}

void SubMenuManagerBase::UpdateState() {
    // Changes during an animation aren't queued: switched off and on again while opening, the menu
    // has nothing left to do at the end.
    if (_animPlaying) return;
    const bool shouldBeOpen = _isMenuOpen && (!_parentMenu || _parentMenu->CurrentState() == BaseMenu::State::Open);
    if (std::exchange(_isCurrentlyOpen, shouldBeOpen) == shouldBeOpen) return;

    _animPlaying = true;
    if (shouldBeOpen) _menu->Prepare();
    _menu->SetEnabledWithAnimation(shouldBeOpen, Bind(this, &SubMenuManagerBase::OnAnimationEnd));
}

void SubMenuManagerBase::OnAnimationEnd() {
    _animPlaying = false;
    UpdateState();
}

}  // namespace Korvel::UI
