#pragma once

#include <vector>

#include "frame/menus/menu_reference.h"
#include "level/context/context_roles.h"

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::UI {

/// A stack of menus, of which the top one takes the input. In text its type is "MenuStack".
///
/// One transition runs at a time: an operation is refused unless the top menu is fully open. An accepted one calls
/// `onTransitionEnd` once, perhaps before it returns; a refused one gives false and never does.
class MenuManager : public Behaviour, public Core::IMenuManager {
public:
    using MenuReference = UI::MenuReference;
    using TransitionEnd = Callback<void(MenuManager&)>;

    static void Describe(Fields<MenuManager>& fields);

    void StartGame(Core::BaseGameContext& context, bool& testMode) override;
    virtual Ref<Core::LevelPlayer> CurrentLevel() const { return {}; }
    const Ref<Core::BaseGameContext>& Context() const { return _context; }
    void SetContext(Ref<Core::BaseGameContext> context) { _context = std::move(context); }

    /// Absent when the stack is empty. A destroyed menu no longer counts.
    Ref<BaseMenu> TopMenu() const;

    /// Prepares `menu` and opens it over the top one, which stays visible.
    bool PushMenu(Ref<BaseMenu> menu, TransitionEnd onTransitionEnd = {}, bool animation = true);
    /// Closes the top menu, if that is `topMenu`.
    bool PopMenuControlled(const Ref<BaseMenu>& topMenu, TransitionEnd onTransitionEnd = {}, bool animation = true);
    /// Closes the top menu, and more until `target` is the top; none empties the stack. Only the first can skip its
    /// animation. A target that isn't in the stack empties it too, and the end is never reported.
    bool PopUntil(Ref<BaseMenu> target, TransitionEnd onTransitionEnd = {}, bool animation = true);
    bool ReplaceTopMenu(Ref<BaseMenu> menu, TransitionEnd onTransitionEnd = {});

    /// Makes `menu` this manager's, to be destroyed with it. Throws if it is another's.
    void EnsureRegistration(const Ref<BaseMenu>& menu);
    bool Unregister(const Ref<BaseMenu>& menu);

    std::vector<MenuReference> extraMenus;  ///< For other code to find by index.

protected:
    void OnDestroy() override;

private:
    enum class NextMode { None, Replace, PopUntil };

    /// What follows the pop in progress.
    struct NextOp {
        NextMode mode = NextMode::None;
        Ref<BaseMenu> target;
    };

    bool Pop(NextOp next, TransitionEnd onTransitionEnd, bool animation);
    void OnPushEnd(bool completed);
    void OnPopEnd(bool completed);
    void EndTransition();

    std::vector<Ref<BaseMenu>> _menuStack;
    TransitionEnd _transitionEnd;
    NextOp _nextMenu;
    std::vector<Ref<BaseMenu>> _registeredMenus;
    bool _destroying = false;
    Ref<Core::BaseGameContext> _context;
};

}  // namespace Korvel::UI
