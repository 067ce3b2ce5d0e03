/*
 * Drives one card through its flight. SetItem fills the card and resets it, MoveToPos starts the
 * move, and UpdateMove carries it on as a routine of the menu's action manager until
 * FinishMoveImmediately lands it. SetItem must come before MoveToPos, which takes that manager
 * from the stored menu.
 */
#include "economy/boxes/base_item_visual.h"

#include "economy/boxes/box_opening_menu.h"
#include "engine/core/text_format.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::BoxOpening {

void BaseItemVisual::Describe(Fields<BaseItemVisual>& fields) {
    fields.Base<UIStates>()
        .Add("icon", &BaseItemVisual::icon)
        .Add("countText", &BaseItemVisual::countText)
        .Add("countFormat", &BaseItemVisual::countFormat)
        .Add("onFinishMoveEffect", &BaseItemVisual::onFinishMoveEffect);
}

void BaseItemVisual::SetItem(BoxOpeningMenu& menu, const Ref<Object>& /*dataSource*/, const Payment::ShopContent& item,
                             bool animation) {
    _menu = menu;
    // With no set, or an id the set lacks, the icon loses its sprite while the count is still
    // shown.
    const CatalogueItem* catalogue = item.item.set ? item.item.set->items.TryGetElement(item.item.id) : nullptr;
    if (icon) icon->sprite = catalogue ? catalogue->sprite : nullptr;
    if (countText) {
        countText->SetText(countFormat.empty() ? std::to_string(item.count)
                                               : TextFormat::Format(countFormat, item.count));
    }
    _item = item;
    _animation = animation;
    // A flight still running is dropped without its landing effect, so that a reused card starts
    // idle.
    _routine.Stop();
    _animStartTime = -1;
    SetState(animation ? 1 : 0);
}

Ref<BaseLevelPlayer> BaseItemVisual::Player() const {
    return _menu ? FlowController::Of(*_menu).CurrentPlayer() : nullptr;
}

void BaseItemVisual::MoveToPos(Vector3 target, float delay, float duration) {
    // The delay is part of the start time: at time 10 with delay 0.5 and duration 0.1, the card
    // shows after 10.5 and lands at the first update from 10.6 on.
    _animStartTime = Time::Now() + delay;
    _duration = duration;
    _startPos = GetTransform().LocalPosition();
    _moveTarget = target;
    _isWaiting = delay > 0;
    GetSceneObject().SetActive(!_isWaiting);
    _routine.Stop();
    _routine = _menu->GetActionManager().DoRoutine(Bind(this, &BaseItemVisual::UpdateMove));
}

void BaseItemVisual::UpdateMove(float /*progress*/, const Value& /*data*/) {
    const float elapsed = Time::Now() - _animStartTime;
    // Checked before the division below, so a duration of 0 lands the card and never divides.
    if (elapsed >= _duration) {
        FinishMoveImmediately();
        return;
    }
    if (elapsed <= 0) return;
    Show();
    GetTransform().SetLocalPosition(Vector3::Lerp(_startPos, _moveTarget, elapsed / _duration));
}

void BaseItemVisual::Show() {
    // The exchange lets UpdateMove call this at every step: only the first call after a delay has
    // an effect.
    if (!std::exchange(_isWaiting, false)) return;
    GetSceneObject().SetActive(true);
    // SetItem chose this state before the card was hidden; it is set again now that the object is
    // active.
    SetState(_animation ? 1 : 0);
}

bool BaseItemVisual::FinishMoveImmediately() {
    if (!IsMoving()) return false;
    // A card cut short before its delay is shown all the same.
    Show();
    GetTransform().SetLocalPosition(_moveTarget);
    // The card is marked idle before OnFinishMove, so a call back into this method from an
    // override returns false instead of landing twice.
    _animStartTime = -1;
    _routine.Stop();
    OnFinishMove();
    return true;
}

void BaseItemVisual::OnFinishMove() {
    const Ref<BaseLevelPlayer> player = Player();
    const Ref<Transform> parent = player ? Ref(&player->GetTransform()) : nullptr;
    onFinishMoveEffect.SpawnItemAtWorld(GetTransform().Position(), parent);
}

}  // namespace Korvel::HyperCasualSetup::BoxOpening
