#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/scheduling/action_manager.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Core::Components {

class IMovementModule;

/// Places several objects, shows them at once or one by one, hands them to a movement module, and wires each of them
/// as the spawner itself is wired.
class MultiplePrefabSpawnerData : public WiredComponent, public IRotationOwner, public IChild {
public:
    /// Any other input counts a signal from an instance. Every input answers 0.
    enum Input { StartSpawning = 0, SpawnAtIndex = 1 };
    enum Output { AskForMovementModule = 0 };
    /// The first slot number that `componentConnections` use.
    static constexpr int c_componentSlotIdStart = 1024;

    struct ObjectReference {
        static void Describe(Fields<ObjectReference>& fields);

        Vector3 position;  ///< Relative to the spawner, as is the rotation.
        Quaternion rotation;
        int index = 0;             ///< Into `prefabReferences`; negative picks one at random.
        float movementOffset = 0;  ///< In normalised movement time.
        bool spawned = false;
        Ref<Component> instance;
    };

    /// Wires an output of one template's instances to a slot of the spawner.
    struct ConnectionMap {
        static void Describe(Fields<ConnectionMap>& fields);

        int componentIndex = 0;
        int componentOutputId = 0;
        int slotId = 0;
        bool all = false;  ///< The slot fires once, when all instances have signalled, instead of for each.
    };

    struct SpawnModule {
        static void Describe(Fields<SpawnModule>& fields);

        float spawnCooldown = 0;  ///< Seconds between two objects; 0 shows all at once.
    };

    static void Describe(Fields<MultiplePrefabSpawnerData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    Quaternion Rotation() const override { return _rotation; }
    void SetRotation(Quaternion rotation) override { _rotation = rotation; }
    ElementReference Parent() const override { return _parent; }
    void SetParent(ElementReference parent) override { _parent = parent; }

    std::vector<ObjectReference> objects;
    std::vector<Ref<Component>> prefabReferences;
    bool autoSpawn = true;
    SpawnModule spawnModule;
    float autoMovementOffsetTime = 1;  ///< The span of movement time that the objects are spread over.
    bool movementTimesRelativeToTheFirst = true;
    std::vector<ConnectionMap> componentConnections;

private:
    void Init(ObjectReference& object);
    void Rewire(ILogicComponent& instance, int templateIndex);
    void StartSpawnRoutine();
    void SpawnDue(float time);
    void Spawn(int index);
    void StartMoving(int index);
    void CountSignal(int slot, const Value& value);
    int ObjectCount() const { return static_cast<int>(objects.size()); }

    Quaternion _rotation{0, 0, 0, 0};
    ElementReference _parent = ElementReference::None;
    bool _spawnStarted = false;
    InitArgs _initArgs;
    Ref<IMovementModule> _movementModule;
    ActionManager::Routine _spawnRoutine;
    int _elementToSpawn = 0;
    std::optional<int> _object0Id;  ///< In the movement module.
    std::vector<int> _eventCounts;  ///< Signals still awaited, for each of `componentConnections`.
};
using MultiplePrefabSpawnerComponent = ComponentDefinitionOf<MultiplePrefabSpawnerData>;

}  // namespace Korvel::Core::Components
