#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/scheduling/action_manager.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Core::Components {

class IComponentExtension;
class IMovementModule;

/// Places several objects, shows them at once or one by one, hands them to a movement module, and wires each of them
/// as the spawner itself is wired. A level component with outputs inherits this beside its own base.
class MultipleSpawner {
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

    virtual ~MultipleSpawner() = default;

    std::vector<ObjectReference> objects;
    std::vector<Ref<Component>> prefabReferences;
    bool autoSpawn = true;
    SpawnModule spawnModule;
    float autoMovementOffsetTime = 1;  ///< The span of movement time that the objects are spread over.
    bool movementTimesRelativeToTheFirst = true;
    std::vector<ConnectionMap> componentConnections;

protected:
    /// Lists the fields from `prefabReferences` on. `objects` is stored earlier, where each kind has it.
    template <class Data>
    static void DescribeSpawning(Fields<Data>& fields) {
        fields.Add("prefabReferences", &Data::prefabReferences)
            .Add("autoSpawn", &Data::autoSpawn)
            .Add("spawnModule", &Data::spawnModule)
            .Add("autoMovementOffsetTime", &Data::autoMovementOffsetTime)
            .Add("movementTimesRelativeToTheFirst", &Data::movementTimesRelativeToTheFirst)
            .Add("componentConnections", &Data::componentConnections);
    }

    /// Makes every object, hidden, relative to `origin`.
    void StartSpawner(const InitArgs& args, const Pose& origin);
    Value HandleSpawnerInput(int index, const Value& input);
    /// What joins the level for an instance: the spawned component itself, if it can.
    virtual Ref<IComponentExtension> ExtensionOf(const Ref<Component>& instance) const;

private:
    BaseComponent& Owner() { return dynamic_cast<BaseComponent&>(*this); }
    void Init(ObjectReference& object, const Pose& origin);
    void Rewire(ILogicComponent& instance, int templateIndex);
    void StartSpawnRoutine();
    void SpawnDue(float time);
    void Spawn(int index);
    void StartMoving(int index);
    void CountSignal(int slot, const Value& value);
    int ObjectCount() const { return static_cast<int>(objects.size()); }

    bool _spawnStarted = false;
    InitArgs _initArgs;
    Ref<IMovementModule> _movementModule;
    ActionManager::Routine _spawnRoutine;
    int _elementToSpawn = 0;
    std::optional<int> _object0Id;  ///< In the movement module.
    std::vector<int> _eventCounts;  ///< Signals still awaited, for each of `componentConnections`.
};

/// Spawns its objects relative to its own pose.
class MultiplePrefabSpawnerData : public WiredComponent, public MultipleSpawner, public IRotationOwner, public IChild {
public:
    static void Describe(Fields<MultiplePrefabSpawnerData>& fields);

    void Start(const InitArgs& args) override { StartSpawner(args, {position, _rotation.Normalized()}); }
    Value HandleInput(ILogicComponent*, int index, const Value& input) override {
        return HandleSpawnerInput(index, input);
    }

    Quaternion Rotation() const override { return _rotation; }
    void SetRotation(Quaternion rotation) override { _rotation = rotation; }
    ElementReference Parent() const override { return _parent; }
    void SetParent(ElementReference parent) override { _parent = parent; }

private:
    Quaternion _rotation{0, 0, 0, 0};
    ElementReference _parent = ElementReference::None;
};
struct MultiplePrefabSpawnerComponent final : ComponentDefinitionOf<MultiplePrefabSpawnerData> {
    using ObjectReference = MultipleSpawner::ObjectReference;
    using ConnectionMap = MultipleSpawner::ConnectionMap;
    using SpawnModule = MultipleSpawner::SpawnModule;
};

}  // namespace Korvel::Core::Components
