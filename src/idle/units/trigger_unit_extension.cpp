#include "idle/units/trigger_unit_extension.h"

#include <algorithm>

namespace Korvel::IdleGame {

void TriggerUnitExtension::Describe(Fields<TriggerUnitExtension>& fields) {
    fields.Add("contextOwner", &TriggerUnitExtension::contextOwner);
}

void TriggerUnitExtension::OnStart() {
    // An opener made at run time has its unit already.
    if (contextOwner) _unit = contextOwner.As<IUnit>();
    Initialize(_unit);
}

void TriggerUnitExtension::OnTriggerBegan(Collider& other) {
    if (!other.IsTrigger() || !other.GetSceneObject().HasTag(TriggerTag())) return;
    if (std::ranges::find(_colliders, Ref<Collider>(other)) != _colliders.end()) return;
    _colliders.emplace_back(other);
    TriggerEntered(other, ColliderCount());
}

void TriggerUnitExtension::OnTriggerEnded(Collider& other) {
    if (std::erase(_colliders, Ref<Collider>(other)) > 0) TriggerExited(other, ColliderCount());
    s_tempRemoveColliders.clear();
    for (const Ref<Collider>& inside : _colliders) {
        if (!inside || !inside->IsActiveAndEnabled()) s_tempRemoveColliders.push_back(inside);
    }
    for (const Ref<Collider>& gone : std::exchange(s_tempRemoveColliders, {})) {
        std::erase(_colliders, gone);
        // A destroyed collider can't be named; whoever held on to its object finds that absent.
        if (Collider* collider = gone.Get()) TriggerExited(*collider, ColliderCount());
    }
}

}  // namespace Korvel::IdleGame
