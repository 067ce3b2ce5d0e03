#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/containers/exposed_list.h"

namespace Korvel::IdleGame {

class BaseItemStack;
class Item;

/// Slides items into their cells of a stack over `animationTime` seconds of game time.
class ItemStackAnimator final : public Behaviour {
public:
    struct ItemBlock {
        Ref<Item> item;
        Ref<BaseItemStack> stack;  ///< An item that leaves it stops where it is.
        Vector3 targetLocalPosition;
        Vector3 targetLocalEuler;
    };

    struct AnimParameters {
        float time = 0;
        Vector3 startPos;
        Vector3 startEuler;
        ItemBlock block;
    };

    static void Describe(Fields<ItemStackAnimator>& fields);

    void Animate(ItemBlock block);
    int RunningCount() const { return _anims.Count(); }

    float animationTime = 0.3f;
    bool canRotate = false;

protected:
    void OnFrame() override;

private:
    /// False when it is done.
    bool Advance(const AnimParameters& anim, float now) const;

    ExposedList<AnimParameters> _anims;
};

}  // namespace Korvel::IdleGame
