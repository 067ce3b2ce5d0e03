#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "foundation/containers/exposed_list.h"
#include "foundation/scheduling/action_manager.h"

namespace Korvel {
class RigidBody;
}

namespace Korvel::Oskavel {

/// Pulls physics objects into a packed pile: columns go up, rows go along z, every odd row half a space higher.
class ObjectStack final : public Behaviour {
public:
    struct Item {
        Ref<RigidBody> body;
        Vector3 startPos;  ///< Of its centre of mass.
        Vector3 startVelocity;
        Quaternion startRotation;
        ActionManager::Action action;
    };

    static void Describe(Fields<ObjectStack>& fields);

    /// The same value for the same index every time.
    static const Value& ToObjectNonAlloc(int id);

    /// Makes the body kinematic and flies it to the next free place over `collectAnimTime`.
    void AddObject(RigidBody& body);
    /// Stops the flights first, so that none lands after the stack is empty.
    void Clear();
    /// Of item `index`, in the stack's space.
    Vector3 GetPosition(int index) const;
    int ItemCount() const { return _items.Count(); }
    /// The newest item that has landed, counting from the oldest.
    int CollectedCount() const;
    const ExposedList<Item>& Items() const { return _items; }

    float itemSpace = 0.7f;
    int rowCount = 10;          ///< Items in a row; 0 puts them all in one row, -1 gives each a row of its own.
    float collectAnimTime = 0;  ///< Seconds.
    Vector3 objectRotation;     ///< Euler angles, in the stack's space.

protected:
    void OnPhysicsStep() override;

private:
    void UpdateProgress(const ActionManager::UpdateParams& params);
    void EndAnim(const Value& data, bool completed);

    ExposedList<Item> _items;
    ActionManager _actionManager;
};

}  // namespace Korvel::Oskavel
