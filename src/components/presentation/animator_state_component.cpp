/*
 * Handles the play input by asking output 0 for an object, following `path` from it and playing
 * `state` on the animator found there. The answer is not kept, so each signal acts on whatever
 * object is current.
 */
#include "components/presentation/animator_state_component.h"

#include "engine/animator/animator.h"
#include "engine/scene/transform.h"

namespace Korvel::Core::Components {

void AnimatorStateComponentData::Describe(Fields<AnimatorStateComponentData>& fields) {
    fields.Base<WiredComponent>()
        .Add("path", &AnimatorStateComponentData::path)
        .Add("state", &AnimatorStateComponentData::state);
}

Value AnimatorStateComponentData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& /*input*/) {
    if (index != Play) return {};
    const Ref<Transform> target = Fire(AskForTarget).AsRef<Transform>();
    // Without a target, a transform at the path or an animator on it, the input does nothing.
    const Ref<Transform> holder = target ? target->Find(path) : nullptr;
    if (const Ref<Animator> animator = holder ? holder->GetComponent<Animator>() : nullptr) animator->Play(state);
    return {};
}

}  // namespace Korvel::Core::Components
