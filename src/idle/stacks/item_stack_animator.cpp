/*
 * Runs a list of slides that `Animate` fills and `OnFrame` advances, dropping a record once its
 * item has arrived or changed container. Positions and angles are local, so an item must already
 * hang under its final parent when `Animate` is called.
 */
#include "idle/stacks/item_stack_animator.h"

#include "engine/core/time.h"
#include "idle/stacks/base_item_stack.h"

namespace Korvel::IdleGame {

void ItemStackAnimator::Describe(Fields<ItemStackAnimator>& fields) {
    fields.Add("animationTime", &ItemStackAnimator::animationTime).Add("canRotate", &ItemStackAnimator::canRotate);
}

void ItemStackAnimator::Animate(ItemBlock block) {
    const Transform& moved = block.item->GetTransform();
    _anims.Add({Time::Now(), moved.LocalPosition(), moved.LocalEulerAngles(), std::move(block)});
}

void ItemStackAnimator::OnFrame() {
    const float now = Time::Now();
    for (int i = 0; i < _anims.Count();) {
        if (Advance(_anims[i], now)) {
            ++i;
        } else {
            _anims.RemoveFast(i);  // the last one moves here, and is looked at next
        }
    }
}

bool ItemStackAnimator::Advance(const AnimParameters& anim, float now) const {
    const ItemBlock& block = anim.block;
    if (!block.item || !block.stack || block.item->Container != Ref<Object>(block.stack)) return false;
    Transform& moved = block.item->GetTransform();
    const float elapsed = now - anim.time;
    // An `animationTime` of 0 finishes here, which keeps the division below from dividing by zero.
    if (elapsed >= animationTime) {
        moved.SetLocalPosition(block.targetLocalPosition);
        moved.SetLocalEulerAngles(block.targetLocalEuler);
        return false;
    }
    const float ratio = elapsed / animationTime;
    moved.SetLocalPosition(anim.startPos + (block.targetLocalPosition - anim.startPos) * ratio);
    // Without `canRotate` the item is held at zero rotation during the slide and takes the target
    // angles on arrival.
    moved.SetLocalEulerAngles(canRotate ? anim.startEuler + (block.targetLocalEuler - anim.startEuler) * ratio
                                        : Vector3());
    return true;
}

}  // namespace Korvel::IdleGame
