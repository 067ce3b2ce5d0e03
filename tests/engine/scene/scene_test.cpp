/*
 * Checks the life of scene objects: the order of callbacks, cloning, coroutines, parenting and the
 * change of scenes. A probe component writes each callback it gets into a journal that belongs to
 * the world, and the tests take the lines out and compare them. Taking empties the journal, so
 * each comparison covers just what happened since the one before. Objects come from JSON text, for
 * which the fixture first registers the probe's type.
 */
#include "engine/assets/scene_load.h"
#include "engine/scene/kept_component.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Journal {
    std::vector<std::string> lines;
};

class Probe final : public Behaviour {
public:
    // What is named here can be set from JSON and is carried over to clones. The count is left
    // out, so a clone starts from 0.
    static void Describe(Fields<Probe>& fields) {
        fields.Add("other", &Probe::other).Add("hidesItself", &Probe::hidesItself);
    }

    Task Count() {
        // The wait stands in the loop's step, so the first count happens before any waiting.
        for (;; co_await Wait::Seconds(0.1f)) ++count;
    }

    Ref<Probe> other;
    bool hidesItself = false;
    int count = 0;
    Callback<void()> everyFrame;

private:
    void Note(std::string_view what) { World::Get<Journal>().lines.push_back(fmt::format("{} {}", Name(), what)); }

    void OnCreate() override {
        // Noted before the object hides itself, so the journal shows the creation either way.
        Note("create");
        if (hidesItself) GetSceneObject().SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override {
        Note("frame");
        // Called without a check, so an unset callback must do nothing.
        everyFrame();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public Testing::WorldTest {
protected:
    SceneTest() { Assets().Types().Add<Probe>("Probe"); }

    static std::vector<std::string> TakeJournal() { return std::exchange(World::Get<Journal>().lines, {}); }
};

TEST_F(SceneTest, CallbacksComeInOrder) {
    const auto root = Spawn(R"({"name": "a", "Probe": {}, "children": {"b": {"Probe": {"enabled": false}}}})");
    // A disabled component is still created, and later destroyed, but gets none of the callbacks
    // in between.
    EXPECT_THAT(TakeJournal(), ElementsAre("a create", "b create", "a enable"));

    // Takes effect only at the end of the frame: the object still gets its start, step and frame
    // first. A frame of 0.03 seconds holds one physics step.
    Destroy(root);
    Step(1, 0.03f);
    EXPECT_THAT(TakeJournal(), ElementsAre("a start", "a step", "a frame", "a disable", "a destroy", "b destroy"));
    EXPECT_FALSE(root);
}

TEST_F(SceneTest, AnObjectThatHidesItselfStillCreatesItsChildren) {
    Spawn(R"({"name": "a", "Probe": {"hidesItself": true}, "children": {"b": {"Probe": {}}}})");
    // Neither is enabled, since the parent is already inactive when that would be due.
    EXPECT_THAT(TakeJournal(), ElementsAre("a create", "b create"));
}

TEST_F(SceneTest, ACallbackMayDestroyItsObjectAndThrow) {
    const auto first = Spawn<Probe>(R"({"name": "doomed", "Probe": {}})");
    const auto second = Spawn<Probe>(R"({"Probe": {}})");
    first->everyFrame = Unbound([&] {
        // The callback is a member of the component it destroys, so the call has to survive the
        // loss of its owner. The error must then be recorded without keeping the second probe from
        // its frame.
        DestroyImmediately(first->GetSceneObject());
        throw std::runtime_error("oops");
    });
    second->everyFrame = Unbound([&] { ++second->count; });
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
    EXPECT_EQ(second->count, 1);
}

TEST_F(SceneTest, ClonesRemapInnerReferencesAndStartWithFreshState) {
    const auto original = Spawn<Probe>(R"({"Probe": {"other": "#b"}, "children": {"b": {"Probe": {}}}})");
    const auto outsider = Spawn<Probe>(R"({"Probe": {}})");
    // Points out of the cloned tree, so the copy must keep it as it is, whereas the link to "b"
    // must lead to the copy's own child.
    original->other->other = outsider;
    original->count = 7;

    const Ref<Probe> copy = Instantiate(original, {.active = false});
    EXPECT_EQ(copy->other, copy->GetTransform().GetChild(0).GetComponent<Probe>());
    EXPECT_EQ(copy->other->other, outsider);
    EXPECT_EQ(copy->count, 0);
    // An inactive copy has not had its OnCreate yet.
    EXPECT_FALSE(copy->IsCreated());
}

TEST_F(SceneTest, CoroutinesStartAtOncePauseWithTheGameAndEndWhenHidden) {
    const auto probe = Spawn<Probe>(R"({"Probe": {}})");
    const Coroutine counting = probe->StartCoroutine(probe->Count());
    EXPECT_EQ(probe->count, 1);
    Step(4, 0.06f);
    // Frames end at 0.06, 0.12, 0.18 and 0.24. The first wait of 0.1 is over at 0.12 and the
    // second at 0.24, which makes 1 + 2.
    EXPECT_EQ(probe->count, 3);

    Time::SetScale(0);
    RunFor(1);
    // Time runs again before the object is hidden, so the count standing still afterwards can only
    // come from the coroutine having ended. Showing the object again does not revive it.
    Time::SetScale(1);
    probe->GetSceneObject().SetActive(false);
    probe->GetSceneObject().SetActive(true);
    RunFor(1);
    EXPECT_EQ(probe->count, 3);
    EXPECT_FALSE(counting.IsRunning());
}

TEST_F(SceneTest, AKeptComponentIsLookedUpAgainWhenItsObjectsComponentsChange) {
    const auto first = Spawn(R"({"name": "first"})");
    const auto second = Spawn(R"({"name": "second", "Probe": {}})");
    KeptComponent<Probe> kept;

    // A lookup that finds nothing is kept as well, so adding the component must undo that too.
    EXPECT_FALSE(kept.Of(*first));
    const Probe& added = first->AddComponent<Probe>();
    EXPECT_EQ(kept.Of(*first).Get(), &added);
    const Probe& spare = second->AddComponent<Probe>();
    EXPECT_EQ(kept.Of(*second), second->GetComponent<Probe>());
    DestroyImmediately(second->GetComponent<Probe>());
    // With the first of the two gone, the lookup must move on to the other and not return the
    // destroyed one.
    EXPECT_EQ(kept.Of(*second).Get(), &spare);
}

TEST_F(SceneTest, ReparentingKeepsTheChosenPose) {
    Transform& parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})")->GetTransform();
    Transform& child = Spawn(R"({"position": [0, 0, 1]})")->GetTransform();
    child.SetParent(parent, Keep::LocalPose);
    // The local (0, 0, 1) is doubled by the scale, turned by 90 degrees to (2, 0, 0) and moved by
    // the parent's 1.
    EXPECT_LT(Vector3::Distance(child.Position(), {3, 0, 0}), 1e-5f);

    const auto version = child.Version();
    // The child itself is not touched, yet its version must change, because its place in the world
    // does.
    parent.SetLocalPosition({});
    EXPECT_NE(child.Version(), version);

    child.SetParent({}, Keep::WorldPose);
    // The parent now stands at the origin, which leaves the child at (2, 0, 0). Without a parent,
    // its local pose takes on the world position and the doubled scale.
    EXPECT_LT(Vector3::Distance(child.LocalPosition(), {2, 0, 0}), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vector3(2, 2, 2));
    EXPECT_THROW(child.SetParent(child, Keep::LocalPose), InvalidOperation);
}

TEST_F(SceneTest, AHeldSceneReplacesAllButKeptObjectsWhenAllowed) {
    const auto old = Spawn("{}");
    const auto kept = Spawn("{}");
    kept->KeepAcrossScenes();
    SceneLoad load(AddText(R"({"type": "Scene", "children": {"a": {"Probe": {"other": "#b"}}, "b": {"Probe": {}}}})"),
                   SceneLoad::Activation::Held);
    Step(2);
    // Loading is done, but the old scene stays until activation is allowed and a further frame has
    // run.
    EXPECT_TRUE(load.IsLoaded() && old);

    load.AllowActivation();
    Step();
    EXPECT_TRUE(kept && !old);
    EXPECT_EQ(Scene::FindObject("a")->GetComponent<Probe>()->other, Scene::FindObject("b")->GetComponent<Probe>());
}

TEST_F(SceneTest, OpeningATemplateAsASceneSaysSo) {
    // It lacks the "type" key of a scene, which makes it a template.
    const std::string path = AddText(R"({"children": {"a": {}}})");
    EXPECT_THAT([&] { LoadScene(path); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(path + " is a template, not a scene")));
}

}  // namespace
}  // namespace Korvel
