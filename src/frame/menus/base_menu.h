#pragma once

#include <vector>

#include "engine/animator/state_id.h"
#include "engine/scene/behaviour.h"
#include "foundation/scheduling/routine_manager.h"
#include "frame/menus/menu_extension.h"

namespace Korvel {
class Animator;
}

namespace Korvel::UI {

class Button;
class Canvas;
class MenuManager;
class Raycaster;

/// A screen: hidden while closed, and deaf to input until it is fully open. It times itself in real seconds, so it
/// keeps moving while the game is paused. An override of a callback or a notification calls the one it replaces.
class BaseMenu : public Behaviour {
public:
    enum class State { Closed, Opening, Open, Closing };
    using IExtension = IMenuExtension;
    using ExtensionReference = Ref<IExtension>;

    static void Describe(Fields<BaseMenu>& fields);

    /// Fills the menu with what it is to show; the stack calls it before every push.
    virtual void Prepare();

    /// Opens or closes at once; needs a manager. Either way `onOpen` follows at the end of the frame, and `onClose`
    /// doesn't: a sub-menu learns from that `onOpen` that its parent has closed.
    void SetEnabled(bool enabled);
    /// Opens a closed menu or closes an open one; false in any other state. `onFinish` is called in both cases, with
    /// whether the menu still exists and, as its data, whether the change was made.
    bool SetEnabledWithAnimation(bool enabled, RoutineManager::RoutineFinish onFinish = {});

    State CurrentState() const { return _state; }
    bool IsInTransition() const { return _state == State::Opening || _state == State::Closing; }
    /// The caller's switch; input also needs the menu to be open.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool Active() const { return GetSceneObject().IsActiveSelf(); }
    void SetActive(bool active) { GetSceneObject().SetActive(active); }

    const Ref<MenuManager>& GetMenuManager() const { return _menuManager; }
    void SetMenuManager(Ref<MenuManager> manager) { _menuManager = std::move(manager); }
    /// Runs on real time, and stands still while the menu is closed.
    RoutineManager& GetActionManager() { return _actionManager; }

    int ExtensionCount() const { return static_cast<int>(_extensions.size()); }
    /// The first extension that is a `T`.
    template <class T>
    Ref<T> GetExtension() const {
        for (const ExtensionReference& extension : _extensions) {
            if (Ref<T> match = extension.As<T>()) return match;
        }
        return {};
    }
    template <class T>
    Ref<T> GetExtension(int index) const {
        return _extensions.at(index).template As<T>();
    }

    Ref<Canvas> canvas;        ///< By default the one on this object.
    Ref<Raycaster> raycaster;  ///< Likewise.
    Ref<Animator> animator;
    StateId enterAnim;  ///< None: it opens at once.
    StateId exitAnim;

    Event<BaseMenu&> onOpen;
    Event<BaseMenu&> onClose;
    Event<bool> onFocusChange;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    virtual void OnOpen();
    virtual void OnClose();
    virtual void OnFocusChange(bool isFocused);

    /// Makes `action` the button's listener, once; nothing for a button that the template leaves out.
    static void Listen(const Ref<Button>& button, const Callback<void()>& action);

private:
    friend class MenuManager;

    static Task OnOpenDelayed(Ref<BaseMenu> menu);

    void SetState(State state);
    void ApplyState();
    void ApplyInteractable();
    void PlayAnimation(StateId animation, RoutineManager::RoutineFinish onEnd);
    void EnableAnimEnd(bool completed);
    void DisableAnimEnd(bool completed);

    std::vector<ExtensionReference> _extensions;
    Ref<MenuManager> _menuManager;
    State _state = State::Closed;
    RoutineManager _actionManager;
    RoutineManager::Routine _lastAnim;
    RoutineManager::RoutineFinish _onFinish;
    bool _interactable = true;
};

}  // namespace Korvel::UI
