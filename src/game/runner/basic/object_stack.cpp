/*
 * Each added body flies from where it was to its place in the pile, driven by a timed action that
 * carries the item's index. That index is both its position in the list and its place in the pile,
 * so it must not change while a flight is under way. The component is enabled only while there are
 * flights to advance.
 */
#include "game/runner/basic/object_stack.h"

#include "engine/core/time.h"
#include "engine/physics3d/rigid_body.h"
#include "foundation/physics/physics_extensions.h"

namespace Korvel::Oskavel {
namespace {

/// The spacing of rows, for a hexagonal packing.
constexpr float RowSpacing = 0.8660254f;

struct BoxedIndexes {
    std::vector<Value> values;
};

}  // namespace

void ObjectStack::Describe(Fields<ObjectStack>& fields) {
    fields.Add("itemSpace", &ObjectStack::itemSpace)
        .Add("rowCount", &ObjectStack::rowCount)
        .Add("collectAnimTime", &ObjectStack::collectAnimTime)
        .Add("objectRotation", &ObjectStack::objectRotation);
}

const Value& ObjectStack::ToObjectNonAlloc(int id) {
    // Fills the list up to `id`: asking for 3 first adds 0, 1, 2 and 3. The returned reference
    // holds only until a later call makes the list grow.
    std::vector<Value>& cache = World::Get<BoxedIndexes>().values;
    while (std::ssize(cache) <= id) cache.emplace_back(static_cast<int>(cache.size()));
    return cache.at(id);
}

void ObjectStack::AddObject(RigidBody& body) {
    const int index = ItemCount();
    // The motion is read before the body turns kinematic, because the flight starts out with it.
    Item item{body, body.WorldCenterOfMass(), body.Velocity(), body.Rotation(), {}};
    item.action = _actionManager.DoTimedAction(collectAnimTime, Bind(this, &ObjectStack::UpdateProgress),
                                               Bind(this, &ObjectStack::EndAnim), ToObjectNonAlloc(index));
    _items.Add(std::move(item));
    body.SetKinematic(true);
    SetEnabled(true);
}

void ObjectStack::Clear() {
    _actionManager.StopAllActions();
    _items.Clear();
}

// With the defaults, item 13 is in row 1, column 3: y is 3 * 0.7 + 0.35 = 2.45 and z about 0.61.
// With `rowCount` -1 the rows run towards negative z and, being negative, get no lift.
Vector3 ObjectStack::GetPosition(int index) const {
    const int row = rowCount == 0 ? 0 : rowCount == -1 ? -index : index / rowCount;
    const int column = rowCount == 0 ? index : rowCount == -1 ? 0 : index % rowCount;
    const float lift = row > 0 && row % 2 == 1 ? itemSpace / 2 : 0;
    return {0, static_cast<float>(column) * itemSpace + lift, static_cast<float>(row) * itemSpace * RowSpacing};
}

int ObjectStack::CollectedCount() const {
    for (int index = ItemCount() - 1; index >= 0; --index) {
        if (_items[index].action.IsFinished()) return index;
    }
    return 0;
}

void ObjectStack::OnPhysicsStep() {
    _actionManager.Update(Time::FixedDelta());
    if (_actionManager.TotalCount() == 0) SetEnabled(false);
}

void ObjectStack::UpdateProgress(const ActionManager::UpdateParams& params) {
    const int index = params.data.As<int>();
    const Item& item = _items[index];
    const float t = params.progress;
    // Worked out anew at every step, so a flight follows a stack that moves.
    const Vector3 goal = GetTransform().TransformPoint(GetPosition(index));
    // Blends free flight into the goal. From 0 at speed 2 towards 10 over one second, halfway
    // gives 1 + 0.5 * 9 = 5.5; at the end only the goal counts.
    Vector3 place = item.startPos + item.startVelocity * (t * collectAnimTime);
    place += t * (goal - place);
    PhysicsExtensions::MoveByCenterOfMass(*item.body, place);
    const Quaternion rotation = GetTransform().Rotation() * Quaternion::Euler(objectRotation);
    item.body->MoveRotation(Quaternion::LerpUnclamped(item.startRotation, rotation, t));
}

void ObjectStack::EndAnim(const Value& data, bool) {
    const Item& item = _items[data.As<int>()];
    // From here on the object moves along as the stack's child, without a jump on landing.
    item.body->GetTransform().SetParent(GetTransform(), Keep::WorldPose);
}

}  // namespace Korvel::Oskavel
