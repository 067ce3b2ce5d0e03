/*
 * Keeps the list of tagged trigger colliders inside a unit's area and tells the derived class of
 * entries and exits, with the count after the change. A destroyed collider leaves the list without
 * an exit call. `OnStart` settles the unit before it calls `Initialize`.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics3d/collider.h"
#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/behaviour.h"
#include "idle/units/i_unit.h"

namespace Korvel::IdleGame {

/// Reacts to tagged objects, such as wallets, that stand in a unit's trigger area: upgraders and popup openers.
class TriggerUnitExtension : public Behaviour, public ITriggerHandler {
public:
    static void Describe(Fields<TriggerUnitExtension>& fields);

    virtual std::string TriggerTag() const = 0;
    virtual void Initialize(const Ref<IUnit>& unit) = 0;
    virtual void TriggerEntered(Collider& trigger, int newCount) = 0;
    virtual void TriggerExited(Collider& trigger, int newCount) = 0;

    const Ref<IUnit>& Unit() const { return _unit; }
    int ColliderCount() const { return static_cast<int>(_colliders.size()); }
    const std::vector<Ref<Collider>>& GetTriggerEnumerator() const { return _colliders; }

    void OnTriggerBegan(Collider& other) override;
    void OnTriggerEnded(Collider& other) override;

    Ref<Component> contextOwner;  ///< Carries the unit.

protected:
    void OnStart() override;

    Ref<IUnit> _unit;

private:
    // Shared by all instances, so it is moved out before `TriggerExited` runs, which may lead to
    // another sweep.
    static inline std::vector<Ref<Collider>> s_tempRemoveColliders;

    std::vector<Ref<Collider>> _colliders;
};

}  // namespace Korvel::IdleGame
