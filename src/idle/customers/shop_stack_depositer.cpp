/*
 * Collects tagged item stacks as they touch the trigger and picks one of them when asked for a
 * shelf.
 */
#include "idle/customers/shop_stack_depositer.h"

#include "engine/core/random.h"
#include "engine/physics3d/collider.h"
#include "idle/stacks/base_item_stack.h"

namespace Korvel::IdleGame {

void ShopStackDepositer::OnTriggerBegan(Collider& other) {
    if (!other.GetSceneObject().HasTag(BaseItemStack::c_tag)) return;
    if (const Ref<BaseItemStack> stack = other.GetComponent<BaseItemStack>()) _stacks.push_back(stack);
}

Ref<Transform> ShopStackDepositer::GetRandomStack() const {
    // Stacks are filtered at each pick, not when they are listed: a hidden one stays in `_stacks`
    // and can be chosen again once shown.
    std::vector<Ref<BaseItemStack>> usable;
    for (const Ref<BaseItemStack>& stack : _stacks) {
        if (stack && stack->IsActiveAndEnabled()) usable.push_back(stack);
    }
    if (usable.empty()) return nullptr;
    const int chosen = Random::Generator().Range(0, static_cast<int>(usable.size()));
    return usable[static_cast<std::size_t>(chosen)]->GetTransform();
}

}  // namespace Korvel::IdleGame
