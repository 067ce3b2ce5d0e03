#pragma once

#include "components/presentation/child_component.h"
#include "foundation/reuse/reusable_reference.h"

namespace Korvel::Core::Components {

/// Spawns a pooled effect. The inputs that play it answer with its transform.
class EffectComponentData final : public ChildComponent, public IRotationOwner {
public:
    enum Input {
        Play,
        Stop,
        StopImmediately,
        PlayAt,  ///< Takes a position, local to the parent.
    };

    static void Describe(Fields<EffectComponentData>& fields);

    Ref<Transform> PrefabReference() const override;
    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion newRotation) override { rotation = newRotation; }

    ReusableReference effect;
    bool playOnAwake = false;
    Quaternion rotation;
    Vector3 scale = Vector3::One();

private:
    Value Spawn(Vector3 at);

    Ref<Transform> _tr;
};

using EffectComponent = ComponentDefinitionOf<EffectComponentData>;

}  // namespace Korvel::Core::Components
