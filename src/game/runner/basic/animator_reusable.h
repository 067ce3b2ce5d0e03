#pragma once

#include <span>

#include "engine/animator/state_id.h"
#include "foundation/reuse/a_reusable_item.h"

namespace Korvel {
class Animator;
}

namespace Korvel::Pelgast {

/// A reusable item that plays one animator state, picked at random, through once.
class AnimatorReusable : public AReusableItem {
public:
    static void Describe(Fields<AnimatorReusable>& fields);

    void PlayAnim(std::span<const StateId> states);

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override;

    Ref<Animator> animator;
    std::vector<StateId> startAnims;

protected:
    void OnCreate() override;
    void OnPlay() override;
};

}  // namespace Korvel::Pelgast
