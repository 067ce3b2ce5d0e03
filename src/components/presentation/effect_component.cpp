/*
 * Spawns the effect under the parent that `Start` stores, either at the component's own position
 * or at one that a signal brings. The two stopping inputs go to the same `effect` reference that
 * did the spawning.
 */
#include "components/presentation/effect_component.h"

namespace Korvel::Core::Components {

void EffectComponentData::Describe(Fields<EffectComponentData>& fields) {
    fields.Base<ChildComponent>()
        .Add("effect", &EffectComponentData::effect)
        .Add("playOnAwake", &EffectComponentData::playOnAwake)
        .Add("rotation", &EffectComponentData::rotation)
        .Add("scale", &EffectComponentData::scale);
}

Ref<Transform> EffectComponentData::PrefabReference() const {
    return effect.ReferenceItem() ? &effect.ReferenceItem()->GetTransform() : nullptr;
}

void EffectComponentData::Start(const InitArgs& args) {
    _tr = args.parentTr;
    if (playOnAwake) Spawn(position);
}

Value EffectComponentData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    switch (index) {
        case Play: return Spawn(position);
        case PlayAt: return Spawn(input.As<Vector3>());
        case Stop: effect.Stop(); break;
        case StopImmediately: effect.StopImmediately(); break;
    }
    return {};
}

Value EffectComponentData::Spawn(Vector3 at) {
    // Before `Start` there is no parent, so nothing is spawned and the answer is empty, as it is
    // when the reference gives no item.
    const Ref<AReusableItem> item = _tr ? effect.SpawnItem(at, _tr) : nullptr;
    if (!item) return {};
    Transform& transform = item->GetTransform();
    // Written at every spawn, so a changed `scale` or `rotation` shows from the next spawn on.
    transform.SetLocalScale(scale);
    transform.SetLocalRotation(rotation);
    return transform;
}

}  // namespace Korvel::Core::Components
