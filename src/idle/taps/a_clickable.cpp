/*
 * Ties a clickable to the level player found at its root and keeps its registration with that
 * level's `ClickControls` in line with `enabled`. Taps come back through `HandleClick`, which
 * raises the callback.
 */
#include "idle/taps/a_clickable.h"

#include "engine/physics3d/collider.h"
#include "frame/levels/base_level_player.h"
#include "idle/stacks/base_item_stack.h"
#include "idle/taps/click_controls.h"

namespace Korvel::IdleGame {

void AClickable::Describe(Fields<AClickable>& fields) {
    fields.Add("enabled", &AClickable::enabled);
}

Ref<AClickable> AClickable::FindOf(const Collider& trigger, const HyperCasualSetup::BaseLevelPlayer& player) {
    const Ref<AClickable> clickable = trigger.GetComponentInParent<AClickable>();
    // A clickable of another level, or one that has not started yet, has a different `_player` and
    // counts as none.
    return clickable && clickable->_player.Get() == &player ? clickable : nullptr;
}

void AClickable::OnCreate() {
    GetSceneObject().SetTag(std::string(c_tag));
}

void AClickable::OnStart() {
    _player = LevelPlayerAtRoot(GetTransform());
    if (enabled) Register(true);
}

void AClickable::OnDestroy() {
    Register(false);
}

void AClickable::SetEnabled(bool value) {
    // Before the start there is no player, so the flag alone changes and `OnStart` registers by
    // it.
    if (std::exchange(enabled, value) == value || !_player) return;
    Register(value);
}

void AClickable::Register(bool registered) {
    const Ref<ClickControls> controls = _player ? ClickControls::Get(*_player) : nullptr;
    if (!controls) return;
    if (registered) {
        controls->Register(*this);
    } else {
        controls->UnRegister(*this);
    }
}

void AClickable::HandleClick() {
    onClick(*this);
}

}  // namespace Korvel::IdleGame
