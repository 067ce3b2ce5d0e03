/*
 * Runs a stack of menus through pushes and pops, each of which may be animated. An operation
 * stores what is to follow in `_transitionEnd` and `_nextMenu`, then starts the menu's own change
 * of state; `OnPushEnd` or `OnPopEnd` picks the stored values up when that ends. The state of the
 * top menu serves as the lock: while it is opening or closing, further operations are refused. The
 * manager also owns the menus registered with it and destroys them with itself.
 */
#include "frame/menus/menu_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "level/context/base_game_context.h"

namespace Korvel::UI {

void MenuManager::Describe(Fields<MenuManager>& fields) {
    fields.Add("extraMenus", &MenuManager::extraMenus);
}

void MenuManager::StartGame(Core::BaseGameContext& context, bool& testMode) {
    _context = context;
    testMode = false;
}

void MenuManager::OnDestroy() {
    _destroying = true;
    // Copies made from `extraMenus` may not be registered yet, and registering them lets the loop
    // below destroy them too. `Instance` is used because `InstanceSafe` would make a copy just to
    // destroy it.
    for (const MenuReference& extra : extraMenus) {
        if (extra.Instance()) EnsureRegistration(extra.Instance());
    }
    // The list is moved out first, so nothing that a menu does while it is destroyed can change
    // what the loop walks over.
    for (const Ref<BaseMenu>& menu : std::exchange(_registeredMenus, {})) {
        if (menu) Destroy(menu->GetSceneObject());
    }
}

Ref<BaseMenu> MenuManager::TopMenu() const {
    const auto top = std::find_if(_menuStack.rbegin(), _menuStack.rend(), [](const auto& menu) { return bool(menu); });
    return top == _menuStack.rend() ? nullptr : *top;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as what the caller passes may change during the call.
bool MenuManager::PushMenu(Ref<BaseMenu> menu, TransitionEnd onTransitionEnd, bool animation) {
    const Ref<BaseMenu> covered = TopMenu();
    // An empty stack has no top menu to wait for, so the first push passes.
    if (covered && covered->CurrentState() != BaseMenu::State::Open) return false;

    menu->SetMenuManager(this);
    menu->Prepare();
    if (covered) {
        covered->SetInteractable(false);
        covered->OnFocusChange(false);
    }
    // The menu is on the stack before it starts to open, so it is already the top one and its
    // unfinished state refuses other operations.
    _menuStack.push_back(menu);
    _transitionEnd = std::move(onTransitionEnd);
    if (animation) {
        menu->SetEnabledWithAnimation(true, Bind(this, &MenuManager::OnPushEnd));
    } else {
        menu->SetEnabled(true);
        EndTransition();
    }
    return true;
}

bool MenuManager::PopMenuControlled(const Ref<BaseMenu>& topMenu, TransitionEnd onTransitionEnd, bool animation) {
    return topMenu == TopMenu() && Pop({}, std::move(onTransitionEnd), animation);
}

bool MenuManager::PopUntil(Ref<BaseMenu> target, TransitionEnd onTransitionEnd, bool animation) {
    return Pop({NextMode::PopUntil, std::move(target)}, std::move(onTransitionEnd), animation);
}

bool MenuManager::ReplaceTopMenu(Ref<BaseMenu> menu, TransitionEnd onTransitionEnd) {
    return Pop({NextMode::Replace, std::move(menu)}, std::move(onTransitionEnd), true);
}

// The common part of every way to close the top menu; `next` says what `OnPopEnd` does once it has
// closed.
bool MenuManager::Pop(NextOp next, TransitionEnd onTransitionEnd, bool animation) {
    const Ref<BaseMenu> top = TopMenu();
    if (!top || top->CurrentState() != BaseMenu::State::Open) return false;

    // Both are stored before the menu starts to close, as `OnPopEnd` reads them and, without an
    // animation, runs before this method returns.
    _transitionEnd = std::move(onTransitionEnd);
    _nextMenu = std::move(next);
    if (animation) {
        top->SetEnabledWithAnimation(false, Bind(this, &MenuManager::OnPopEnd));
    } else {
        top->SetEnabled(false);
        OnPopEnd(true);
    }
    return true;
}

void MenuManager::OnPushEnd(bool completed) {
    if (completed) EndTransition();
}

void MenuManager::OnPopEnd(bool completed) {
    if (!completed) return;
    // References to destroyed menus go first, so that the last entry is the menu that has just
    // closed. With A, B and a destroyed one on the stack, B is the top; popping without this would
    // drop the dead reference and keep B.
    std::erase_if(_menuStack, [](const Ref<BaseMenu>& menu) { return !menu; });
    if (!_menuStack.empty()) _menuStack.pop_back();

    const auto [mode, target] = std::exchange(_nextMenu, {});
    if (mode == NextMode::Replace) {
        // The callback moves on to the push, so the caller hears once, when the new menu is open.
        // The menu beneath is not made interactable in between.
        PushMenu(target, Take(_transitionEnd));
        return;
    }

    const Ref<BaseMenu> uncovered = TopMenu();
    if (uncovered) uncovered->SetInteractable(true);
    if (mode == NextMode::None) {
        if (uncovered) uncovered->OnFocusChange(true);
        // The end is reported after the focus change here, but before it when a `PopUntil` arrives
        // at its target.
        EndTransition();
    } else if (uncovered == target) {
        EndTransition();
        if (uncovered) uncovered->OnFocusChange(true);
    } else {
        // One more round, carrying the same callback. With A, B, C and target A, C closes, B is
        // uncovered and isn't the target, so B closes as well; then A is uncovered and the end is
        // reported. B gets no focus change on the way.
        PopUntil(target, Take(_transitionEnd));
    }
}

void MenuManager::EndTransition() {
    // The callback leaves the field before it runs, so it can start another transition, which
    // stores its own there.
    Take(_transitionEnd)(*this);
}

void MenuManager::EnsureRegistration(const Ref<BaseMenu>& menu) {
    if (const Ref<MenuManager>& owner = menu->GetMenuManager(); owner && owner.Get() != this) {
        throw InvalidOperation(fmt::format("One instance of {} cannot be registered two different instances of{}.",
                                           TypeName(typeid(BaseMenu)), TypeName(typeid(MenuManager))));
    }
    menu->SetMenuManager(this);
    if (std::ranges::find(_registeredMenus, menu) == _registeredMenus.end()) _registeredMenus.push_back(menu);
}

bool MenuManager::Unregister(const Ref<BaseMenu>& menu) {
    return !_destroying && std::erase(_registeredMenus, menu) > 0;
}

}  // namespace Korvel::UI
