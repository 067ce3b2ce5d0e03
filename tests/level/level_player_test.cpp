/*
 * Tests a level player from loading through start, signals and end, mostly with levels written as
 * text. Node, a component that takes every role, writes its calls into a journal, so the tests can
 * check the order in which components load, start and end. LateSpawner brings in a further piece
 * during its own start, and Probe records the signals that reach it. Loading follows the order of
 * the text, while starting puts parents first. Errors in components go to the error log, which a
 * test has to collect with TakeErrors; errors in the text and misuse of the player are thrown.
 */
#include "engine/core/random.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "foundation/scheduling/async_operation_group.h"
#include "level/model/component_extension.h"
#include "level/setup/game_setup.h"
#include "level/stock/piece_component.h"
#include "level/stock/point_component.h"
#include "level/stock/random_component.h"
#include "support/level_test.h"

namespace Korvel::Core {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using Testing::Probe;
using testing::StartsWith;
using testing::ThrowsMessage;

std::vector<std::string>& Journal() {
    // A type of its own, local to this function, so that the world's entry for it can't be shared
    // with other code.
    struct Entries : std::vector<std::string> {};
    return World::Get<Entries>();
}

/// Takes every role, and notes its calls in the journal.
struct Node : BaseComponent, IChild, IParent, IRotationOwner, IResourceOwner, Serialization::ISaveable {
    static void Describe(Fields<Node>& fields) {
        fields.Base<BaseComponent>()
            .Add("label", &Node::label)
            .Add("parent", &Node::parent)
            .Add("resources", &Node::resources)
            .Add("failsIn", &Node::failsIn);
    }

    void Load(const LoadArgs&) override { Note("load"); }
    void Start(const InitArgs& startArgs) override {
        Note("start");
        args = startArgs;
        SceneObject& object = SceneObject::Create(label, args.parentTr);
        // Ties the scene object to the component's id, which lets GetOwner lead from the object
        // back to this component.
        args.player->StateManager().RegisterObject(args.id, 0, object);
        transform = object.GetTransform();
        // Set as a local position, so under a parent component it counts from the parent.
        transform->SetLocalPosition(position);
    }
    void End() override { Note("end"); }
    void Note(const std::string& call) const {
        Journal().push_back(call + " " + label);
        // Throws after the entry is written, so a failing call still shows in the journal. An
        // empty failsIn matches no call.
        if (call == failsIn) throw std::runtime_error("broken " + label);
    }

    ElementReference Parent() const override { return parent; }
    void SetParent(ElementReference value) override { parent = value; }
    Ref<Transform> GetTransform() const override { return transform; }
    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion value) override { rotation = value; }
    int ResourceCount() const override { return static_cast<int>(resources.size()); }
    AssetReference& GetResource(int index) override { return resources.at(index); }
    // Gives each node an entry in the game state. The label is enough, as nothing is restored from
    // it.
    Value State() const override { return label; }
    void SetState(const Value&) override {}

    std::string label;
    std::string failsIn;
    ElementReference parent = ElementReference::None;
    std::vector<AssetReference> resources;
    Quaternion rotation;
    InitArgs args;
    Ref<Transform> transform;
};

/// Loads and starts a further piece from inside its own start, on the group that it kept.
struct LateSpawner : BaseComponent {
    static void Describe(Fields<LateSpawner>& fields) {
        fields.Base<BaseComponent>().Add("piece", &LateSpawner::piece);
    }

    // Start isn't given a group, so the one from loading is kept for the piece that is loaded
    // later.
    void Load(const LoadArgs& args) override { group = args.operationGroup; }
    void Start(const InitArgs& args) override {
        // Loading is an argument of InitComponents and so is done before the piece is placed and
        // started.
        args.player->InitComponents(piece, position, {}, args.player->LoadComponents(group, piece));
    }

    Ref<Piece> piece;
    std::shared_ptr<AsyncOperationGroup> group;
};

class Levels : public Testing::LevelTest {
protected:
    Levels() {
        AddKind<Node>("Node");
        AddKind<LateSpawner>("LateSpawner");
        Assets().AddText("prop", "{}");
    }
};

TEST_F(Levels, LoadsStartsParentsFirstAndEnds) {
    LoadLevel(R"({"type": "Level", "components": {
        "child": {"type": "Node", "label": "child", "parent": "base", "position": [0, 1, 0]},
        "base": {"type": "Node", "label": "base", "position": [1, 0, 0], "resources": ["prop"]},
        "tip": {"type": "Point", "parent": "child", "position": [0, 0, 1]},
        "stray": {"type": "Node", "label": "stray", "parent": "tip"}}})");
    // Moved between loading and starting, so that the start has an offset to deal with: it goes
    // into the components' positions, and the player itself returns to the origin.
    player->GetTransform().SetPosition({10, 0, 0});
    player->OnGameStart += Unbound([] { Journal().push_back("started"); });
    // Emptied after each look, so that the next check sees the new calls alone.
    EXPECT_THAT(std::exchange(Journal(), {}), ElementsAre("load child", "load base", "load stray"));

    Step();
    EXPECT_THAT(std::exchange(Journal(), {}), ElementsAre("start base", "start child", "start stray", "started"));
    const Ref<Node> base = Placed<Node>(0);
    // The positions add up along the parents: 10 from the player, (1, 0, 0) from base, (0, 1, 0)
    // from child and (0, 0, 1) from tip make (11, 1, 1).
    EXPECT_EQ(Send(Placed<PointComponentData>(), 0), Value(Vector3(11, 1, 1)));
    // Its parent is a point, whose position isn't added: it gets the player's 10 and nothing of
    // the point's (11, 1, 1).
    EXPECT_EQ(Placed<Node>(2).position, Vector3(10, 0, 0));
    EXPECT_EQ(player->GetTransform().Position(), Vector3());
    EXPECT_EQ(base->args.GetOwnComponent<Node>(), base);
    EXPECT_EQ(player->GetOwner<Node>(base->transform->GetSceneObject()), base);
    // The three nodes are counted; the point has no state to save.
    EXPECT_EQ(player->GameState().size(), 3u);
    EXPECT_TRUE(base->resources[0].Get<SceneObject>());
    const Ref<RigidBody2D> ground = player->PhysicsRoot()->GetComponent<RigidBody2D>();
    EXPECT_TRUE(ground && ground->BodyType() == BodyType2D::Static);

    player->DestroyLevel();
    // The resources are released at once, while the component itself lives until the next step and
    // can still be read here.
    EXPECT_FALSE(base->resources[0].Operation().IsValid());
    Step();
    // Components end in the order in which they started, parents first, not in reverse.
    EXPECT_THAT(Journal(), ElementsAre("end base", "end child", "end stray"));
    EXPECT_FALSE(base);
    EXPECT_EQ(Scene::Current().ObjectCount(), 0);
}

TEST_F(Levels, ComponentsThatAreEachOthersParentStartOnce) {
    Play(R"({"a": {"type": "Node", "label": "a", "parent": "b"}, "b": {"type": "Node", "label": "b", "parent": "a"}})");
    // Starting a asks for its parent b first. That leads back to a, which is already under way, so
    // b starts without waiting for it.
    EXPECT_THAT(Journal(), ElementsAre("load a", "load b", "start b", "start a"));
    // Number 0 is b, the first to start, and a hangs below its transform.
    EXPECT_EQ(Placed<Node>(1).args.parentTr, Placed<Node>(0).transform);
}

TEST_F(Levels, AFailedResourceMeansNoStartAndNoEnd) {
    // Replaces the good text from the fixture, so the level itself loads but the node's resource
    // doesn't.
    Assets().AddText("prop", "{ broken");
    const auto level = LoadText<Level>(R"({"type": "Level", "components": [{"type": "Node", "resources": ["prop"]}]})");
    player = level->CreatePlayer("player");
    std::vector<bool> reports;
    player->LoadLevel(level, {}, true,
                      Unbound([&](const Ref<LevelPlayer>& loaded) { reports.push_back(bool(loaded)); }));
    Step(3);
    player->DestroyLevel();

    // The callback still comes, once and with no player. DestroyLevel then ends nothing, because
    // nothing had started.
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_THAT(Journal(), ElementsAre("load "));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prop.json")));
}

TEST_F(Levels, AFailedStartStopsThePassButAFailedEndDoesNot) {
    Play(R"({"a": {"type": "Node", "label": "a", "failsIn": "end"},
             "row": {"type": "Node", "each": {"b": {"label": "b", "failsIn": "start", "position": [1, 2, 3]}}},
             "c": {"type": "Node", "label": "c"}})");
    // Its class, id and position first; then the error itself under the file and place, as a load error names them.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(StartsWith("Exception on component start ("), EndsWith("Node id: 1 pos:(1, 2, 3))")),
                            MatchesRegex(R"(\S+\.json: /components/row/each/b: broken b)"), HasSubstr("broken b")));
    Journal().clear();

    DestroyImmediately(player->GetSceneObject());
    // The failure in b stopped the pass, so c never started and isn't ended. b is ended although
    // its start failed, and the error in a's end doesn't keep b from its own.
    EXPECT_THAT(Journal(), ElementsAre("end a", "end b"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken a")));
}

TEST_F(Levels, AComponentInAListIsPlacedByItsIndex) {
    Play(R"([{"type": "Node", "label": "a"}, {"type": "Node", "label": "b", "failsIn": "start"}])");
    // An unnamed component has its index as its place, so the second one is reported under
    // /components/1.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Node id: 1 pos:(0, 0, 0))"),
                            MatchesRegex(R"(\S+\.json: /components/1: broken b)"), HasSubstr("broken b")));
}

TEST_F(Levels, APlayerPlaysOnlyOnce) {
    Play("{}").SetExtra("key", 1);
    EXPECT_THROW(player->StartGame(), InvalidOperation);

    // A used player refuses a further level, but the call isn't without effect: the level is
    // cleared, the session moves on to 2, and the new extras replace the old ones.
    EXPECT_FALSE(player->LoadLevel(player->level, {{"given", 2}}));
    EXPECT_FALSE(player->level);
    EXPECT_EQ(player->Session(), 2u);
    int extra = 0;
    EXPECT_FALSE(player->TryGetExtra("key", extra));
    EXPECT_EQ(player->RemoveExtra<int>("given"), 2);
}

TEST_F(Levels, ExtrasOfAnotherTypeAreFoundButNone) {
    Play(R"([{"type": "Probe"}])").SetExtra("number", 1.0f);
    player->SetExtra(typeid(Probe), Placed<Probe>());

    Ref<Probe> probe = Placed<Probe>();
    // True means that the key exists. The stored number isn't a Probe, so the reference passed in
    // is emptied, and callers must check it as well.
    EXPECT_TRUE(player->TryGetExtra("number", probe));
    EXPECT_FALSE(probe);
    EXPECT_TRUE(player->TryGetExtraByType(probe));
    // An extra stored under a type can also be read through one of its base classes.
    EXPECT_EQ(probe, player->GetExtra<ILogicComponent>(typeid(Probe)));
}

TEST_F(Levels, APresetLevelLoadsByItselfWithNoContext) {
    player = Spawn<LevelPlayer>(R"({"LevelPlayer": {"level": {"tag": 3}}})");
    Step();
    EXPECT_TRUE(player->IsLevelStarted());
    // With no context to supply one, the level falls back to the shared default setup.
    EXPECT_EQ(player->level->GetGameSetup(), Ref(GameSetup::DefaultSetup()));
}

TEST_F(Levels, ObjectNamesLeadBackOnlyInTheRegisteredForm) {
    Play(R"([{"type": "Node"}])");
    // A key is two whole numbers with one dot between them and nothing around them. A missing
    // part, a letter, a sign, a third part or a number too large for int gives the empty key, not
    // an error.
    for (const char* name : {"7.", ".2", "7", "a7.2", "7.2a", "-7.2", "7.2.1", "99999999999.1"}) {
        EXPECT_EQ(LevelStateManager::GetKey(SceneObject::Create(name)), LevelStateManager::Key()) << name;
    }
    SceneObject& beyond = SceneObject::Create("7.2");
    EXPECT_EQ(LevelStateManager::GetKey(beyond).ToString(), "Key(7,2)");
    // The name has the right form, but no component was registered under it, so there is no owner.
    EXPECT_FALSE(player->GetOwner<BaseComponent>(beyond));
    EXPECT_THROW(player->StateManager().RegisterObject(0, 0, beyond), std::invalid_argument);
}

TEST_F(Levels, SignalsGoOutInOrderAndTheLastAnswerComesBack) {
    // An output may have several targets, and a target without an input number means input 0. "2
    // -> 55" names an id that isn't placed, which is accepted here and fails when fired.
    Play(R"({"source": {"type": "Probe", "connections": ["0 -> b.3", "1 -> a.9", "0 -> a", "2 -> 55"]},
             "a": {"type": "Probe"}, "b": {"type": "Probe"}})");
    Probe &source = Placed<Probe>(0), &a = Placed<Probe>(1), &b = Placed<Probe>(2);
    a.answer = 1;
    b.answer = 2;

    // b is asked first and answers 2, then a answers 1. The later answer replaces the earlier one.
    EXPECT_EQ(source.Fire(0, 5.0f), Value(1));
    EXPECT_THAT(b.Inputs(), ElementsAre(3));
    EXPECT_THAT(a.Values(), ElementsAre(5));
    EXPECT_EQ(a.signals[0].sender, Ref(source));
    // An output with no connections is no error and answers with nothing.
    EXPECT_TRUE(source.Fire(7).IsNone());
    EXPECT_THROW(source.Fire(2), std::out_of_range);

    // Signals go out one by one as the caller moves on: after the first step b has answered, while
    // a still has just its one signal from before.
    auto lazy = source.Connections()->Invoke(&source, 0, {}, source.Siblings());
    EXPECT_TRUE(lazy.MoveNext());
    EXPECT_EQ(lazy.Current(), Value(2));
    EXPECT_EQ(a.signals.size(), 1u);

    // b has id 2, and the text already connects output 0 to its input 3, so the duplicate is
    // refused. Input 4 is new and makes three connections with b.3 and a.
    EXPECT_FALSE(source.Connections()->AddConnection({.input = 3, .output = 0, .target = 2}));
    EXPECT_TRUE(source.Connections()->AddConnection({.input = 4, .output = 0, .target = 2}));
    EXPECT_EQ(source.Connections()->GetConnectionCount(0), 3);
}

TEST_F(Levels, ASignalCycleEndsInAnError) {
    Play(
        R"({"loop": {"type": "Random", "connections": "0 -> loop.1"}, "other": {"type": "Probe", "connections": "0 -> loop"}})");
    // Input 1 makes the component fire output 0, which leads straight back to input 1.
    EXPECT_THAT([&] { Send(Placed<RandomComponentData>(), 1); }, ThrowsMessage<InvalidOperation>(HasSubstr("cycle")));
    // The guard is down again after the throw, and input 0 answers with a number without entering
    // the loop.
    EXPECT_TRUE(Placed<Probe>().Fire(0).Is<float>());
}

TEST_F(Levels, ANestedPieceIsPlacedAndWiredAsAUnit) {
    Assets().AddText("inner", R"({"type": "Piece", "connections": "1 -> probe.4", "components": {
        "node": {"type": "Node", "position": [0, 0, 2]},
        "probe": {"type": "Probe", "connections": "0 -> outside.2"}}})");
    Play(R"({"piece": {"type": "Piece", "piece": "inner", "position": [5, 0, 0], "rotation": [0, 90, 0],
                       "connections": "2 -> outer.8"},
             "outer": {"type": "Probe", "connections": "0 -> piece.1"}})");
    Probe &inner = Placed<Probe>(0), &outer = Placed<Probe>(1);

    // Turned by 90 degrees about y, the node's (0, 0, 2) becomes (2, 0, 0), and the piece's own 5
    // makes it 7. The comparison allows for rounding in the rotation.
    EXPECT_LT(Vector3::Distance(Placed<Node>().position, {7, 0, 0}), 1e-5f);
    EXPECT_EQ(Placed<Node>().rotation, Quaternion::Euler({0, 90, 0}));
    // Goes through the piece's outer input 1 to the probe's input 4. The way out is the reverse:
    // the probe's output 0 leaves by "outside" as 2, and the piece passes that on to outer as 8.
    outer.Fire(0);
    inner.Fire(0);
    EXPECT_THAT(inner.Inputs(), ElementsAre(4));
    EXPECT_THAT(outer.Inputs(), ElementsAre(8));
    // The sender is the probe inside, not the piece that passed the signal on.
    EXPECT_EQ(outer.signals[0].sender, Ref(inner));
}

TEST_F(Levels, APieceMayBeLoadedFromInsideAStart) {
    Play(R"([{"type": "LateSpawner", "position": [0, 0, 9],
              "piece": {"components": [{"type": "Node", "label": "late", "resources": ["prop"]}]}},
             {"type": "Node", "label": "last"}])");
    Step(3);
    // The late piece is loaded and started completely within the spawner's start, before the pass
    // goes on to the last node.
    EXPECT_THAT(Journal(), ElementsAre("load last", "load late", "start late", "start last"));
    // The piece was placed at the spawner's position, so its node at 0 ends up at 9.
    EXPECT_EQ(Placed<Node>(0).position, Vector3(0, 0, 9));
    // Ids are given out as components are placed: the spawner has 0, the late node takes 1, and
    // the last node follows with 2.
    EXPECT_EQ(Placed<Node>(1).args.id, 2);
}

TEST_F(Levels, APieceThatContainsItselfEndsInAnError) {
    Assets().AddText("loop", R"({"type": "Level", "components": [{"type": "Piece", "piece": "loop"}]})");
    // A nested piece is loaded with its level, so the circle is found while loading and thrown to
    // the caller.
    EXPECT_THROW(Assets().Load<Level>("loop")->PlayLevel(), InvalidOperation);

    Assets().AddText("late", R"({"type": "Level", "components": [{"type": "LateSpawner", "piece": "late"}]})");
    // Here the circle closes during a start, so the error goes to the log instead.
    Assets().Load<Level>("late")->PlayLevel();
    Step();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("contains itself")));
}

TEST_F(Levels, AGroupSharesItsFields) {
    // Fields beside "each" apply to all of its entries, and an entry may override them. A bare
    // list of three numbers is an entry's position.
    Play(R"({"row": {"type": "Node", "label": "shared", "each": [[1, 0, 0], {"label": "own", "parent": "left"}]},
             "pair": {"type": "Node", "each": {"left": [2, 0, 0], "right": [3, 0, 0]}}})");
    const ComponentMap& placed = *player->RootComponents();
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed.At(0).As<Node>()->label, "shared");
    EXPECT_EQ(placed.At(1).As<Node>()->label, "own");
    // Names reach across groups: the first row takes ids 0 and 1, so "left" in the second is 2.
    EXPECT_EQ(placed.At(1).As<Node>()->parent.id, 2);
    EXPECT_EQ(placed.At(3)->position, Vector3(3, 0, 0));
}

TEST_F(Levels, MistakesInTheTextNameTheirPlace) {
    // Each message gives the path to the spot in the text, down to the index in a list. "outside"
    // is taken because connections use it for the surroundings of a piece.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": {"type": "Level"}})", "/components/a/type: there is no kind"},
        {R"({"a": {"type": "Point", "speed": 1}})", "/components/a/speed"},
        {R"({"a": {"type": "Point", "parent": "b"}})", "/components/a/parent: nothing is named"},
        {R"({"a": {"type": "Probe", "connections": ["0 -> b.1"]}})", "/components/a/connections/0: nothing is named"},
        {R"({"a": {"type": "Probe", "connections": "a.1"}})", "/components/a/connections: expected"},
        {R"({"outside": {"type": "Point"}})", "this name is taken"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Play(each.first); }, ThrowsMessage<AssetError>(HasSubstr(each.second)));
    }
}

TEST_F(Levels, ARandomComponentFiresAtTheFirstStepAndASeededOneRepeats) {
    Play(R"({"dice": {"type": "Random", "minValue": 2, "maxValue": 3, "seed": 7, "triggerAtStart": true,
                      "connections": "0 -> probe"},
             "probe": {"type": "Probe"}})");
    const RandomGenerator before = Random::State();
    // Nothing is fired while the level starts; the signal comes with the first step after it.
    EXPECT_THAT(Placed<Probe>().signals, IsEmpty());
    RunFor(0.1f);

    const float number = Send(Placed<RandomComponentData>(), 0).As<float>();
    // With a seed, the number asked for now equals the one fired before, since the sequence begins
    // anew for each draw.
    EXPECT_THAT(Placed<Probe>().Values(), ElementsAre(number));
    EXPECT_NEAR(number, 2.5f, 0.5f);
    // The seeded draws leave the global generator as it was, so other random numbers don't shift.
    EXPECT_EQ(Random::State(), before);
}

TEST_F(Levels, AnExtensionGroupStopsAtAnEmptyEntry) {
    struct Counter : Component, Components::IComponentExtension {
        void Start(const InitArgs& args) override { total += args.id; }
        int total = 0;
    };
    SceneObject& object = SceneObject::Create("spawned");
    Counter& counter = object.AddComponent<Counter>();
    auto& group = object.AddComponent<Components::ComponentExtensionGroup>();
    group.componentExtensions = {counter, counter, nullptr, counter};

    // The entries start in turn, and the same one may appear twice: 3 + 3 = 6. The empty entry
    // throws, so the last one isn't reached, or the total would be 9.
    EXPECT_THROW(group.Start({.id = 3}), AbsentReference);
    EXPECT_EQ(counter.total, 6);
}

}  // namespace
}  // namespace Korvel::Core
