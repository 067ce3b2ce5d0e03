/*
 * Checks how JSON text turns into assets and scenes: reading fields, references between assets,
 * error messages, template overrides, unloading and asynchronous loads. The fixture's constructor
 * registers a data asset, a component and a behaviour, so the texts can refer to them by type
 * name. Tests add text under a name, load or spawn it, then inspect the resulting objects. Where
 * unloading, destruction or completions matter, Step advances the world between the calls, and the
 * order of those calls is part of what is tested.
 */
#include "engine/assets/asset_reference.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The values leave gaps and do not fit a byte, so reading by name has to keep the full number,
// both -1 and 256.
enum class Mood { Gloomy = -1, Calm, Merry = 256 };

struct Note final : Asset {
    static void Describe(Fields<Note>& fields) {
        // The texts write this key as "limit", so the leading underscore of the added name is not
        // part of what an author types.
        fields.Add("mood", &Note::mood)
            .Add("_limit", &Note::limit)
            .Add("counts", &Note::counts)
            .Add("next", &Note::next)
            .Add("later", &Note::later);
    }

    Mood mood = Mood::Calm;
    // A text that leaves the field out keeps this default, which the nested note in the first test
    // relies on.
    float limit = 5;
    // The narrow value type sets the accepted range: 2 is read, while 256 is refused at its own
    // key.
    OrderedMap<int, std::uint8_t> counts;
    Ref<Note> next;
    AssetReference later;
};

struct Holder final : Component {
    static void Describe(Fields<Holder>& fields) { fields.Add("note", &Holder::note).Add("size", &Holder::size); }

    Ref<Note> note;
    int size = 0;
};

/// Takes up a note once its load has finished.
struct Reader final : Behaviour {
    static void Describe(Fields<Reader>&) {}

    // The operation is taken by value, so the suspended coroutine holds its own copy while it
    // waits.
    Task Read(AsyncOperation load) {
        co_await load.Completion();
        note = load.Result<Note>();
    }

    Ref<Note> note;
};

class AssetStoreTest : public Testing::WorldTest {
protected:
    AssetStoreTest() { Assets().Types().Add<Note>("Note").Add<Holder>("Holder").Add<Reader>("Reader"); }
};

TEST_F(AssetStoreTest, ReadsFieldsInlineAssetsAndCycles) {
    // The nested note gives no type, as the field's own type settles it. Its "next" names the
    // asset still being loaded, so the cycle must end at the same object instead of starting
    // another load.
    Assets().AddText("a", R"({"type": "Note", "mood": "Merry", "limit": "inf", "counts": {"7": 2},
                              "next": {"mood": "Gloomy", "next": "a"}})");
    const Ref<Note> note = Assets().Load<Note>("a");
    EXPECT_EQ(note->mood, Mood::Merry);
    EXPECT_TRUE(std::isinf(note->limit));
    EXPECT_EQ(note->counts.At(7), 2);
    EXPECT_EQ(note->next->mood, Mood::Gloomy);
    EXPECT_EQ(note->next->limit, 5);
    EXPECT_EQ(note->next->next, note);
}

TEST_F(AssetStoreTest, ErrorsNameTheFileAndThePlace) {
    // Each pair is a broken text and a part of the expected message. The place is a path of keys
    // down to the offending value: the unknown key "mod" inside "next" is reported as /next/mod. A
    // template that names its own asset is an error too, and a name that climbs out with ".."
    // counts as a missing asset.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Note", )", "bad.json: parse error at line 1"},
        {R"({"type": "Nope"})", "bad.json: /type: "},
        {R"({"type": "Note", "next": {"mod": 1}})", "bad.json: /next/mod: "},
        {R"({"type": "Note", "mood": "Sad"})", "one of: Gloomy, Calm, Merry"},
        {R"({"type": "Note", "counts": {"1": 256}})", "bad.json: /counts/1: "},
        {R"({"type": "Note", "later": "missing"})", "bad.json: /later: there is no asset"},
        {R"({"type": "Note", "next": "../CMakePresets"})", "there is no asset"},
        {R"({"children": {"a": {"Holder": {"note": "#b"}}}})", "bad.json: /children/a/Holder/note: "},
        {R"({"children": {"a": {"template": "bad"}}})", "bad.json: /children/a/template: "},
        {R"({"Note": {}})", "bad.json: /Note: "},
    };
    for (const auto& [json, message] : cases) {
        // The same name is reused for every case, so a failed load must not stop the next text
        // from being read.
        Assets().AddText("bad", json);
        EXPECT_THAT([] { Assets().Load("bad"); }, ThrowsMessage<AssetError>(HasSubstr(message))) << json;
    }
}

TEST_F(AssetStoreTest, AnEmbeddedTemplateTakesOverrides) {
    // The outer scene overrides only the size of "part", so 1 becomes 2 while the note's limit of
    // 9 comes through from the template.
    Assets().AddText("inner", R"({"children": {"part": {"Holder": {"size": 1, "note": {"limit": 9}}}}})");
    const auto outer =
        Spawn(R"({"children": {"x": {"template": "inner", "children": {"part": {"Holder": {"size": 2}}}}}})");
    const auto holders = outer->GetComponentsInChildren<Holder>();
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(holders[0]->size, 2);
    EXPECT_EQ(holders[0]->note->limit, 9);
    // Overrides must land in the embedding scene's copy; the template itself still has its size of
    // 1.
    EXPECT_EQ(Assets().Load<SceneObject>("inner")->GetComponentInChildren<Holder>()->size, 1);
}

TEST_F(AssetStoreTest, AnAssetStaysWhileHeldNamedOrInstantiated) {
    Assets().AddText("note", R"({"type": "Note"})");
    AssetReference reference(AddText(R"({"Holder": {"note": "note"}})"));
    reference.LoadAsync();
    Step();
    // At this point the loaded reference is what holds the holder asset, and that asset in turn
    // names the note, so neither may be unloaded.
    Assets().UnloadUnused();
    const Ref<Holder> instance = Instantiate(reference.Get<Holder>());
    const Ref<Note> note = instance->note;

    reference.Release();
    // With the reference released, the living instance still uses the note through its field.
    Assets().UnloadUnused();
    EXPECT_TRUE(note);

    Destroy(instance->GetSceneObject());
    Step();
    Assets().UnloadUnused();
    // The local Ref does not keep the note alive, which is why it can serve to observe the
    // unloading here.
    EXPECT_FALSE(note);
}

TEST_F(AssetStoreTest, CompletionsComeInOrderAndNeverInsideTheCall) {
    std::vector<int> order;
    const AsyncOperation load = Assets().LoadAsync("missing");
    // The load of a missing asset does not throw; it fails later, and its callbacks still run, in
    // the order they were added.
    for (int i : {1, 2}) load.OnCompleted(Unbound([&order, i] { order.push_back(i); }));
    Step();
    // The load has already finished here, yet the new callback waits for the next step instead of
    // running inside OnCompleted.
    load.OnCompleted(Unbound([&] { order.push_back(3); }));
    EXPECT_THAT(order, ElementsAre(1, 2));
    Step();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    EXPECT_EQ(load.Status(), OperationStatus::Failed);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing")));
}

TEST_F(AssetStoreTest, ACoroutineWaitsForALoadToFinish) {
    Assets().AddText("a", R"({"type": "Note", "mood": "Merry"})");
    const auto reader = Spawn<Reader>(R"({"Reader": {}})");
    const AsyncOperation load = Assets().LoadAsync("a");
    // Read runs up to its co_await and must not go on before the load is finished, so the note is
    // still absent after this call.
    const Coroutine reading = reader->StartCoroutine(reader->Read(load));
    EXPECT_FALSE(reader->note);
    Step(2);
    ASSERT_TRUE(reader->note);
    EXPECT_EQ(reader->note->mood, Mood::Merry);
}

}  // namespace
}  // namespace Korvel
