/*
 * Opens and closes a menu at once or through an animation, and reports both to listeners. The
 * state moves between Closed, Opening, Open and Closing, and SetState is where it changes; whether
 * the object is active and takes pointer input follows from it. An animated change sets the
 * passing state, plays the clip and lets a timed action finish the change and call the caller
 * back. That action advances in OnFrame.
 */
#include "frame/menus/base_menu.h"

#include "engine/animator/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "frame/menus/menu_manager.h"

namespace Korvel::UI {

void BaseMenu::Describe(Fields<BaseMenu>& fields) {
    fields.Add("canvas", &BaseMenu::canvas)
        .Add("raycaster", &BaseMenu::raycaster)
        .Add("animator", &BaseMenu::animator)
        .Add("enterAnim", &BaseMenu::enterAnim)
        .Add("exitAnim", &BaseMenu::exitAnim)
        .Add("_extensions", &BaseMenu::_extensions);
}

void BaseMenu::OnCreate() {
    if (!canvas) canvas = GetComponent<Canvas>();
    if (!raycaster) raycaster = GetComponent<Raycaster>();
    if (canvas) canvas->worldCamera = Camera::Main();
    // SetState ignores a state that is already set, so the starting state has to be applied here.
    ApplyState();
}

void BaseMenu::OnFrame() {
    // Unscaled time lets menu animations finish while the game's time is stopped.
    _actionManager.Update(Time::UnscaledDelta());
}

void BaseMenu::OnDestroy() {
    if (_menuManager) _menuManager->Unregister(this);
}

void BaseMenu::Prepare() {
    for (const ExtensionReference& extension : _extensions) {
        if (extension) extension->Prepare(*this);
    }
}

void BaseMenu::SetEnabled(bool enabled) {
    SetState(enabled ? State::Open : State::Closed);
    if (enabled && enterAnim) {
        // Starts the enter animation at its end, so the menu shows its final pose without playing
        // it.
        animator->Play(enterAnim, 0, 1.0f);
        animator->Advance(0);
    }
    _menuManager->StartCoroutine(OnOpenDelayed(this));
}

Task BaseMenu::OnOpenDelayed(Ref<BaseMenu> menu) {
    co_await Wait::EndOfFrame();
    // The menu may have been destroyed while the routine waited.
    if (menu) menu->OnOpen();
}

bool BaseMenu::SetEnabledWithAnimation(bool enabled, RoutineManager::RoutineFinish onFinish) {
    // Opening needs a closed menu and closing an open one, so a request during an animation is
    // refused. The callback still runs, with false as its second value.
    if (_state != (enabled ? State::Closed : State::Open)) {
        onFinish(!IsDestroyed(), false);
        return false;
    }
    const StateId animation = enabled ? enterAnim : exitAnim;
    if (!animation) {
        SetEnabled(enabled);
        onFinish(!IsDestroyed(), true);
        return true;
    }
    // An animation that `SetEnabled` overtook reports to its own callback, before the new one takes that place.
    _lastAnim.Stop();
    _onFinish = std::move(onFinish);
    // Comes before the animation because entering Opening is what activates the object.
    SetState(enabled ? State::Opening : State::Closing);
    PlayAnimation(animation, Bind(this, enabled ? &BaseMenu::EnableAnimEnd : &BaseMenu::DisableAnimEnd));
    return true;
}

void BaseMenu::PlayAnimation(StateId animation, RoutineManager::RoutineFinish onEnd) {
    animator->Play(animation);
    animator->Advance(0);
    // The length is read after the new animation has been started and advanced, so the timer
    // matches that clip and not the one before it.
    _lastAnim = _actionManager.DoAction(std::move(onEnd), animator->CurrentState().length);
    // This is the component's own switch; the menu's SetEnabled would jump straight to Open.
    Component::SetEnabled(true);
}

void BaseMenu::EnableAnimEnd(bool completed) {
    // The state changes before the callback, so a callback that wants to close the menu again
    // finds it Open and isn't refused.
    if (completed) SetState(State::Open);
    Take(_onFinish)(!IsDestroyed(), completed);
    OnOpen();
}

void BaseMenu::DisableAnimEnd(bool completed) {
    if (completed) SetState(State::Closed);
    Take(_onFinish)(!IsDestroyed(), completed);
}

void BaseMenu::SetState(State state) {
    if (std::exchange(_state, state) == state) return;
    // Runs as the exit animation starts, with `_state` already changed, so listeners see a closing
    // menu.
    if (state == State::Closing) OnClose();
    ApplyState();
}

void BaseMenu::ApplyState() {
    SetActive(_state != State::Closed);
    ApplyInteractable();
}

void BaseMenu::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) ApplyInteractable();
}

void BaseMenu::ApplyInteractable() {
    // A menu takes no clicks while it opens or closes. SetInteractable(false) on a closed menu is
    // remembered and still holds once it is open.
    if (raycaster) raycaster->SetEnabled(_interactable && _state == State::Open);
}

void BaseMenu::OnOpen() {
    onOpen(*this);
    OnFocusChange(true);
}

void BaseMenu::OnClose() {
    onClose(*this);
    OnFocusChange(false);
}

void BaseMenu::OnFocusChange(bool isFocused) {
    onFocusChange(isFocused);
}

void BaseMenu::Listen(const Ref<Button>& button, const Callback<void()>& action) {
    // A menu may leave a button unset; it is then skipped.
    if (button) button->onClick.SubscribeOnce(action);
}

}  // namespace Korvel::UI
