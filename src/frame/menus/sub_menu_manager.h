#pragma once

#include "frame/menus/base_menu.h"

namespace Korvel::UI {

/// The part of `SubMenuManager` that is the same for every class of menu.
class SubMenuManagerBase : public Object {
public:
    SubMenuManagerBase(const Ref<BaseMenu>& menuRes, MenuManager& manager);
    /// The parent must have its manager.
    SubMenuManagerBase(const Ref<BaseMenu>& menuRes, BaseMenu& parentMenu);
    SubMenuManagerBase(const SubMenuManagerBase&) = delete;
    SubMenuManagerBase& operator=(const SubMenuManagerBase&) = delete;

    /// Records the wish; the menu follows once its parent is open and any animation has ended.
    void SetEnabled(bool enabled);
    bool IsMenuOpen() const { return _isMenuOpen; }

protected:
    Ref<BaseMenu> _menu;

private:
    void UpdateState();
    void OnAnimationEnd();

    bool _isMenuOpen = false;
    bool _animPlaying = false;
    Ref<BaseMenu> _parentMenu;
    bool _isCurrentlyOpen = false;
};

/// Makes a copy of a menu and shows it beside a parent menu, outside the stack, for as long as the parent is open.
template <std::derived_from<BaseMenu> T>
class SubMenuManager final : public SubMenuManagerBase {
public:
    SubMenuManager(const Ref<T>& menuRes, MenuManager& manager) : SubMenuManagerBase(menuRes, manager) {}
    SubMenuManager(const Ref<T>& menuRes, BaseMenu& parentMenu) : SubMenuManagerBase(menuRes, parentMenu) {}

    Ref<T> Menu() const { return _menu.As<T>(); }
};

}  // namespace Korvel::UI
