/*
 * Creates all objects hidden at the start and shows them later, so spawning is only a matter of
 * activating them. `StartSpawner` places, starts and wires each one through `Init`; then
 * `SpawnDue` or an input shows them through `Spawn`, which also hands them to the movement module.
 * Signals that must be gathered from several instances come back as inputs and are counted in
 * `CountSignal`.
 */
#include "components/spawners/multiple_prefab_spawner_component.h"

#include "components/movement/i_movement_module.h"
#include "components/spawners/prefab_spawner_component.h"
#include "engine/core/random.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "level/model/component_extension.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void MultipleSpawner::ObjectReference::Describe(Fields<ObjectReference>& fields) {
    fields.Add("position", &ObjectReference::position)
        .Add("rotation", &ObjectReference::rotation)
        .Add("index", &ObjectReference::index)
        .Add("movementOffset", &ObjectReference::movementOffset);
}

void MultipleSpawner::ConnectionMap::Describe(Fields<ConnectionMap>& fields) {
    fields.Add("componentIndex", &ConnectionMap::componentIndex)
        .Add("componentOutputId", &ConnectionMap::componentOutputId)
        .Add("slotId", &ConnectionMap::slotId)
        .Add("all", &ConnectionMap::all);
}

void MultipleSpawner::SpawnModule::Describe(Fields<SpawnModule>& fields) {
    fields.Add("spawnCooldown", &SpawnModule::spawnCooldown);
}

void MultipleSpawner::StartSpawner(const InitArgs& args, const Pose& origin) {
    // Stored first, because `Init` and `Rewire` read the parent and the component's id from it.
    _initArgs = args;
    // Asked for once, before anything is shown. Without a module, objects are shown but not moved.
    _movementModule = Owner().Fire(AskForMovementModule).AsRef<IMovementModule>();
    for (ObjectReference& object : objects) Init(object, origin);
    if (autoSpawn) StartSpawnRoutine();
}

Value MultipleSpawner::HandleSpawnerInput(int index, const Value& input) {
    switch (index) {
        case StartSpawning: StartSpawnRoutine(); break;
        case SpawnAtIndex: Spawn(Math::ToInt(input.As<float>())); break;
        // Any number other than 0 and 1 is taken for a slot, which is why slots are numbered from
        // `c_componentSlotIdStart`.
        default: CountSignal(index, input);
    }
    return 0;
}

Ref<IComponentExtension> MultipleSpawner::ExtensionOf(const Ref<Component>& instance) const {
    // Null if the component does not implement the interface; `Init` then starts nothing for it.
    return instance.As<IComponentExtension>();
}

void MultipleSpawner::Init(ObjectReference& object, const Pose& origin) {
    // The picked number stays local and `object.index` stays negative. `Rewire` gets the picked
    // one, so that the wiring fits the template really used.
    const int templateIndex =
        object.index < 0 ? Random::Range(0, static_cast<int>(prefabReferences.size())) : object.index;
    // Made active and then hidden, so that it has been created by the time its extension starts.
    object.instance = Instantiate(prefabReferences.at(templateIndex));
    Transform& transform = object.instance->GetTransform();
    transform.SetParent(_initArgs.parentTr, Keep::LocalPose);
    transform.SetLocalPosition(UnscaledBy(*_initArgs.parentTr, origin.TransformPoint(object.position)));
    // The object's rotation counts within the spawner's: 30 degrees in a spawner turned by 90
    // about the same axis gives 120.
    transform.SetLocalRotation(origin.rotation * object.rotation);
    transform.GetSceneObject().SetActive(false);

    if (const auto extension = ExtensionOf(object.instance)) extension->Start(_initArgs);
    if (const auto logic = object.instance.As<ILogicComponent>()) Rewire(*logic, templateIndex);
}

// Gives an instance its own connections, taken from those of the spawner's slots. Entries for
// other templates, and slots that lead nowhere, are passed over.
void MultipleSpawner::Rewire(ILogicComponent& instance, int templateIndex) {
    const LogicConnections& outputs = *Owner().Connections();
    for (std::size_t entry = 0; entry < componentConnections.size(); ++entry) {
        const ConnectionMap& map = componentConnections[entry];
        if (map.componentIndex != templateIndex || outputs.GetConnectionCount(map.slotId) == 0) continue;
        if (!instance.Connections()) instance.SetConnections({});
        LogicConnections* wiring = instance.Connections();
        if (!wiring) throw InvalidOperation("The spawned object has no outputs to wire.");

        // The instance signals the spawner itself, whose input number is the slot. Three instances
        // of the template bring the count to 3, and the third signal fires the slot.
        if (map.all) {
            _eventCounts.resize(componentConnections.size());
            ++_eventCounts[entry];
            wiring->AddConnection(
                {.input = map.slotId, .output = map.componentOutputId, .target = _initArgs.componentId});
        } else {
            // Here the instance is wired straight to each target of the slot, so its signals do
            // not pass through the spawner.
            for (const LogicConnection& own : outputs.GetConnections(map.slotId)) {
                wiring->AddConnection({.input = own.input, .output = map.componentOutputId, .target = own.target});
            }
        }
    }
}

void MultipleSpawner::StartSpawnRoutine() {
    // Only the first request starts the routine; later ones do nothing, even after it has ended.
    if (std::exchange(_spawnStarted, true)) return;
    _spawnRoutine = Owner().GetLevelPlayer()->FixedActionManager().DoRoutine(Bind(this, &MultipleSpawner::SpawnDue));
}

// With a cooldown of 0.5, object 0 is due at 0, object 1 at 0.5 and object 2 at 1. One call shows
// at most one of them, so after a long step the rest follow in later calls. An object already
// shown by its index still takes its turn, without effect.
void MultipleSpawner::SpawnDue(float time) {
    if (spawnModule.spawnCooldown <= 0) {
        while (_elementToSpawn < ObjectCount()) Spawn(_elementToSpawn++);
    } else if (time >= spawnModule.spawnCooldown * static_cast<float>(_elementToSpawn)) {
        Spawn(_elementToSpawn++);
    }
    if (_elementToSpawn >= ObjectCount()) _spawnRoutine.Stop();
}

void MultipleSpawner::Spawn(int index) {
    if (index < 0 || index >= ObjectCount()) return;
    ObjectReference& object = objects[index];
    // The flag keeps an object from being added to the movement module twice, when both the
    // routine and an input reach it.
    if (!object.instance || std::exchange(object.spawned, true)) return;
    object.instance->GetSceneObject().SetActive(true);
    if (_movementModule) StartMoving(index);
}

void MultipleSpawner::StartMoving(int index) {
    const ObjectReference& object = objects[index];
    // Four objects with the default span and no offsets get 0, 0.25, 0.5 and 0.75. `Spawn` has
    // checked the index, so the count is not 0.
    float time =
        object.movementOffset + autoMovementOffsetTime * static_cast<float>(index) / static_cast<float>(ObjectCount());
    // If the first has moved on to 0.9, the object at 0.5 comes to 1.4, which wraps to 0.4 and
    // keeps its distance. Until object 0 has been added, the plain time is used.
    if (movementTimesRelativeToTheFirst && _object0Id) time += _movementModule->GetNormalizedTime(*_object0Id);
    const int id = _movementModule->AddBody(object.instance->GetComponent<RigidBody2D>(), Math::Repeat(time, 1));
    if (index == 0) _object0Id = id;
    _movementModule->SetSpeed(id, 1);
}

void MultipleSpawner::CountSignal(int slot, const Value& value) {
    const auto entry = std::ranges::find(componentConnections, slot, &ConnectionMap::slotId);
    // An unknown slot is ignored, and so is every signal while no entry with `all` has been wired.
    if (entry == componentConnections.end() || _eventCounts.empty()) return;
    // The signal that brings the count to 0 passes its own value on; the values before it are
    // dropped.
    if (--_eventCounts[entry - componentConnections.begin()] == 0) Owner().Fire(slot, value);
}

void MultiplePrefabSpawnerData::Describe(Fields<MultiplePrefabSpawnerData>& fields) {
    fields.Base<WiredComponent>()
        .Add("objects", &MultiplePrefabSpawnerData::objects)
        .Add("_rotation", &MultiplePrefabSpawnerData::_rotation)
        .Add("_parent", &MultiplePrefabSpawnerData::_parent);
    DescribeSpawning(fields);
}

}  // namespace Korvel::Core::Components
