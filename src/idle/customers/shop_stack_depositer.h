#pragma once

#include <vector>

#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/behaviour.h"

namespace Korvel::IdleGame {

class BaseItemStack;

/// A shop's shelves: the stacks that have touched it since it was made. A shelf that comes with the shop touches it
/// in the step that shows the shop, before the shop's own start.
class ShopStackDepositer final : public Behaviour, public ITriggerHandler {
public:
    static void Describe(Fields<ShopStackDepositer>&) {}

    /// A shelf that is shown and enabled, chosen at random; absent when there is none.
    Ref<Transform> GetRandomStack() const;
    const std::vector<Ref<BaseItemStack>>& Stacks() const { return _stacks; }

    void OnTriggerBegan(Collider& other) override;

private:
    std::vector<Ref<BaseItemStack>> _stacks;
};

}  // namespace Korvel::IdleGame
