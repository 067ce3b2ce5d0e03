/*
 * Turns taps into selection requests to the level's `SelectionManager`, which answers by calling
 * `OnSelected` or `OnDeselected`. Those two set `_selected`, run the effect and tell listeners.
 * Without a manager, as before the start, the flag is changed directly, with neither effect nor
 * callback.
 */
#include "idle/taps/base_selectable.h"

#include "frame/levels/base_level_player.h"
#include "idle/taps/selection_manager.h"

namespace Korvel::IdleGame {

void BaseSelectable::Describe(Fields<BaseSelectable>& fields) {
    fields.Base<AClickable>()
        .Add("_selected", &BaseSelectable::_selected)
        .Add("onClickBehaviour", &BaseSelectable::onClickBehaviour)
        .Add("selectedEffect", &BaseSelectable::selectedEffect);
}

void BaseSelectable::OnStart() {
    AClickable::OnStart();
    _selectionManager = _player ? Ref<SelectionManager>(SelectionManager::Get(*_player)) : nullptr;
    // `SetSelected(true)` would return at once here, since the authored flag is already set. When
    // several are authored as selected, the last to start replaces the others.
    if (_selected && _selectionManager) _selectionManager->SetSelection(Ref<BaseSelectable>(this));
}

void BaseSelectable::OnDestroy() {
    AClickable::OnDestroy();
    if (_selectionManager) _selectionManager->Remove(*this);
}

void BaseSelectable::SetEnabled(bool value) {
    AClickable::SetEnabled(value);
    if (value || !_selected) return;
    if (_selectionManager) {
        // `Remove` clears the flag through `OnDeselected`.
        _selectionManager->Remove(*this);
    } else {
        _selected = false;
    }
}

void BaseSelectable::SetSelected(bool selected) {
    if (selected == _selected) return;
    if (!_selectionManager) {
        _selected = selected;
    } else if (selected) {
        _selectionManager->SetSelection(Ref<BaseSelectable>(this));
    } else {
        _selectionManager->Remove(*this);
    }
}

void BaseSelectable::HandleClick() {
    switch (onClickBehaviour) {
        case OnClickBehaviour::Toggle: SetSelected(!_selected); break;
        case OnClickBehaviour::Select:
            if (!_selected) SetSelected(true);
            break;
        case OnClickBehaviour::None: break;
    }
}

void BaseSelectable::OnSelected() {
    // Set before the callback, so listeners read the new state and a nested `SetSelected(true)`
    // does nothing.
    _selected = true;
    if (selectedEffect) selectedEffect->Play();
    onSelectionStateChanged(*this);
}

void BaseSelectable::OnDeselected() {
    _selected = false;
    if (selectedEffect) selectedEffect->Stop();
    onSelectionStateChanged(*this);
}

}  // namespace Korvel::IdleGame
