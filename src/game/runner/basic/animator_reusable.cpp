/*
 * Keeps the animator switched off while the item is idle, and enables it to play a random start
 * state.
 */
#include "game/runner/basic/animator_reusable.h"

#include "engine/animator/animator.h"
#include "engine/core/random.h"

namespace Korvel::Pelgast {

void AnimatorReusable::Describe(Fields<AnimatorReusable>& fields) {
    fields.Add("animator", &AnimatorReusable::animator).Add("startAnims", &AnimatorReusable::startAnims);
}

void AnimatorReusable::PlayAnim(std::span<const StateId> states) {
    // The upper bound is exclusive: three states give an index from 0 to 2. An empty list leaves
    // the animator's state as it is.
    if (!states.empty()) animator->Play(states[Random::Range(0, static_cast<int>(states.size()))], 0, 0.0f);
}

void AnimatorReusable::Stop() {
    animator->SetEnabled(false);
}

void AnimatorReusable::StopImmediately() {
    animator->SetEnabled(false);
}

bool AnimatorReusable::IsActive() const {
    // A normalized time of 1 is one full pass.
    return animator->Enabled() && animator->CurrentState().normalizedTime < 1;
}

void AnimatorReusable::OnCreate() {
    animator->SetEnabled(false);
}

void AnimatorReusable::OnPlay() {
    animator->SetEnabled(true);
    PlayAnim(startAnims);
}

}  // namespace Korvel::Pelgast
