/*
 * Builds small levels from inline JSON and checks how spawners place their objects, pass on their
 * signals and share out a movement module's time. Thing stands in for the code of a spawned
 * template: it keeps the arguments it was started with and can fire one output by hand. The
 * fixture registers it under the asset name "thing", which the levels then refer to. Probe records
 * the inputs that reach it, so wiring is judged by their order.
 */
#include "components/movement/movement_module.h"
#include "components/register_types.h"
#include "components/spawners/multiple_prefab_spawner_component.h"
#include "components/spawners/prefab_spawner_component.h"
#include "level/model/component_extension.h"
#include "support/level_test.h"

namespace Korvel::Core::Components {
namespace {

using ::testing::ElementsAre;
using Testing::Probe;

/// A template's own code: joins the level and has an output.
class Thing final : public Component, public IComponentExtension, public ILogicComponent {
public:
    void Start(const InitArgs& given) override { args = given; }
    Value HandleInput(ILogicComponent*, int, const Value&) override { return {}; }
    LogicConnections* Connections() override { return &connections; }
    void SetConnections(const LogicConnections& given) override { connections = given; }

    // Fires output 0 through connections that the spawner has set, using the component list kept
    // by Start, so it may be called only after the object has joined a level.
    void Signal() { connections.InvokeSimple(this, 0, {}, *args.components); }

    InitArgs args;
    LogicConnections connections;
};

class SpawnerTest : public Testing::LevelTest {
protected:
    SpawnerTest() : LevelTest(RegisterComponentTypes) {
        Assets().Types().Add<Thing>("Thing");
        Assets().AddText("thing", R"({"Thing": {}})");
    }

    // The search passes over inactive objects, so a deactivated instance no longer counts.
    static std::size_t ShownThings() { return Scene::FindComponents<Thing>().size(); }
};

TEST_F(SpawnerTest, AChildIgnoresItsParentsScaleAndItsExtensionKnowsItsSpawner) {
    Play(R"({"child": {"type": "PrefabSpawnerComponent", "res": "thing", "parent": "wide", "position": [4, 0, 0]},
             "wide": {"type": "PrefabSpawnerComponent", "res": "thing", "scale": [2, 1, 1]}})");
    auto& child = Placed<PrefabSpawnerData>(1);
    // The parent is scaled by 2 along x, so an inherited scale would put the child at 8 instead of
    // 4 and stretch it as well.
    EXPECT_EQ(child.Instance()->Position(), Vector3(4, 0, 0));
    EXPECT_EQ(child.Instance()->LossyScale(), Vector3::One());
    EXPECT_EQ(child.Instance()->GetComponent<Thing>()->args.GetOwnComponent<PrefabSpawnerData>(), Ref(child));

    EXPECT_EQ(Send(child, 5), Value(child.Instance()));
    Send(child, PrefabSpawnerData::Deactivate);
    // The one Thing left is the instance of the parent spawner.
    EXPECT_EQ(ShownThings(), 1u);
}

TEST_F(SpawnerTest, ObjectsAppearOnTheCooldownAndAreWiredLikeTheirSpawner) {
    Play(R"({"many": {"type": "MultiplePrefabSpawnerComponent", "prefabReferences": ["thing"],
                      "objects": [{}, {"index": -1}, {}], "spawnModule": {"spawnCooldown": 0.5},
                      "componentConnections": [{"slotId": 1024}, {"slotId": 1025, "all": true}],
                      "connections": ["1024 -> probe.1", "1025 -> probe.2"]},
             "probe": {"type": "Probe"}})");
    for (std::size_t shown = 1; shown <= 3; ++shown) {
        // Objects come at about 0, 0.5 and 1 s, and the looks at 0.4, 0.8 and 1.2 s fall between
        // them, clear of the moments of spawning.
        RunFor(0.4f);
        EXPECT_EQ(ShownThings(), shown);
    }
    // Each signal reaches input 1. The third also completes the set, so the "all" slot sends 2
    // right after it. The repeated signal at the end gives another 1 but does not complete the set
    // again.
    for (const Ref<Thing>& thing : Scene::FindComponents<Thing>()) thing->Signal();
    Scene::FindComponent<Thing>()->Signal();
    EXPECT_THAT(Placed<Probe>().Inputs(), ElementsAre(1, 1, 1, 2, 1));
}

TEST_F(SpawnerTest, MovingObjectsAreSpreadOverTheModulesTime) {
    Assets().AddText("crate", R"({"RigidBody2D": {"bodyType": "Kinematic"}})");
    Play(R"({"move": {"type": "MovementModule", "poseCurve": {"x": [[0, 0, 1, 1], [2, 2, 1, 1]]}},
             "many": {"type": "MultiplePrefabSpawnerComponent", "prefabReferences": ["crate"], "autoSpawn": false,
                      "objects": [{}, {}, {}, {"movementOffset": 0.1}], "connections": "0 -> move.1024"}})");
    auto& spawner = Placed<MultiplePrefabSpawnerData>();
    const auto& module = Placed<MovementModuleData>();
    // Object 2 comes before the first: there is nothing yet to count from.
    for (float index : {2.0f, 0.0f, 1.0f, 3.0f}) Send(spawner, MultiplePrefabSpawnerData::SpawnAtIndex, index);
    std::vector<float> times;
    // Ids follow the order of arrival, so id 0 is object 2. The time is index / 4 plus the offset:
    // 2/4 = 0.5, 0, 1/4 = 0.25 and 3/4 + 0.1 = 0.85. The offset is in normalized time; as seconds
    // of the 2 s curve it would add only 0.05.
    for (int id = 0; id < 4; ++id) times.push_back(module.GetNormalizedTime(id));
    EXPECT_THAT(times, ElementsAre(0.5f, 0, 0.25f, 0.85f));
}

}  // namespace
}  // namespace Korvel::Core::Components
