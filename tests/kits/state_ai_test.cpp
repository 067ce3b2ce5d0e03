/*
 * Runs an AI whose behaviour sits in animator states, next to components that record what they are
 * told. Switching the AI on plays its entry state, whose behaviours reach other components through
 * numbered variable slots; switching it off plays the dummy state. The later tests hand colliders
 * to a detector, which filters them on entry, rechecks them at intervals, picks a target and
 * writes the count to an animator parameter. Results that come from an update can be read only
 * after stepping the world.
 */
#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "kits/ai/ai_object_detector.h"
#include "kits/ai/ai_states.h"
#include "kits/register_types.h"
#include "support/level_test.h"

namespace Korvel::AI {
namespace {

/// Logs the AI's switches, as "Name on".
class Listener final : public Component, public IAIComponent {
public:
    // Said() finds these lines by their " on" and " off" endings, so the two must change together.
    void OnAIEnable(bool enabled) override { Log::Info("{} {}", Name(), enabled ? "on" : "off"); }
};

/// Action 0 starts nothing and checks `holds`.
class Source final : public Component, public IAIActionSource {
public:
    int ActionCount() const override { return 1; }
    std::string GetActionName(int) const override { return "check"; }
    bool StartAction(int index) override {
        started.push_back(index);
        return true;
    }
    bool CheckAction(int) override { return holds; }

    std::vector<int> started;
    bool holds = true;
};

/// Records where it is sent.
class RecordingMove final : public Navigation::AMoveModule {
public:
    float Radius() const override { return 0.5f; }
    Vector3 CurrentVelocity() const override { return {}; }
    bool IsNavigating() const override { return navigating; }
    bool NavigationEnabled() const override { return true; }
    void SetNavigationEnabled(bool) override {}
    float Speed() const override { return 1; }
    void SetSpeed(float) override {}
    // Nothing moves: the target is noted and the move counts as under way until StopNavigating is
    // called.
    bool Navigate(Vector3 target) override {
        targets.push_back(target);
        return navigating = true;
    }
    void StopNavigating() override { navigating = false; }

    std::vector<Vector3> targets;
    bool navigating = false;
};

/// Tracks objects with a `Marker`, which sets their priority and validity.
class Marker final : public Component {
public:
    int priority = 0;
    Validity validity = Validity::Valid;
};

// Enter and Leave call the trigger handlers directly, so a test decides the order of contacts
// without needing an overlap. Validity checks are counted, which shows when the detector updates.
class MarkerDetector final : public AIObjectDetector<Ref<Marker>> {
public:
    void Enter(Collider& collider) { OnTriggerBegan(collider); }
    void Leave(Collider& collider) { OnTriggerEnded(collider); }

    int checks = 0;

protected:
    // Returning false keeps a collider without a marker from being tracked at all.
    bool TryGetObject(Collider& collider, Ref<Marker>& marker, int& priority) override {
        marker = collider.GetComponent<Marker>();
        priority = marker ? marker->priority : 0;
        return bool(marker);
    }
    Validity IsValid(const Ref<Marker>& marker) const override {
        // The override is const, so the counter needs the cast. That is allowed because the
        // detector object itself is not const.
        ++const_cast<MarkerDetector*>(this)->checks;
        return marker ? marker->validity : Validity::Invalid;
    }
};

class StateAITest : public Testing::WorldTest {
protected:
    StateAITest() : WorldTest(RegisterKitTypes) {
        // The names must be known before MakeAI loads text that uses them. Marker and its detector
        // are added in code instead.
        Assets().Types().Add<Listener>("Listener").Add<Source>("Source").Add<RecordingMove>("RecordingMove");
    }

    /// An AI on its own object; "think" runs the given behaviour; "idle" is the dummy.
    Ref<StateAI> MakeAI(std::string_view behaviour = "", std::string_view parameters = "{}") {
        // Tests and behaviours rely on the order of componentVariables: 0 and 1 are the listeners,
        // 2 the action source, 3 the recording mover, 4 the target component, 5 the navigation
        // character. An entry put in the middle shifts the indices after it. The format takes the
        // parameters first, then the behaviours.
        return Spawn<StateAI>(fmt::format(R"({{
            "Animator": {{"controller": {{"parameters": {}, "states": {{
                "idle": {{"loop": true}}, "think": {{"loop": true, "behaviours": [{}]}}}}}}}},
            "StateAI": {{"animator": ".", "dummyState": "idle", "entryState": "think",
                         "componentVariables": ["#A", "#B", "#Source", "#Mover", "#Mover:TargetAIComponent",
                                                "#Mover:BaseNavigationCharacter"]}},
            "children": {{"A": {{"Listener": {{}}}}, "B": {{"Listener": {{}}}}, "Source": {{"Source": {{}}}},
                          "Mover": {{"RecordingMove": {{}},
                                     "BaseNavigationCharacter": {{"moveModule": "."}},
                                     "TargetAIComponent": {{}}}}}}}})",
                                          parameters, behaviour));
    }

    std::vector<std::string> Said() {
        std::vector<std::string> said;
        for (const std::string& message : Messages())
            if (message.ends_with(" on") || message.ends_with(" off")) said.push_back(message);
        return said;
    }

    void Steps(int count) { Step(count, Time::FixedDelta()); }
};

TEST_F(StateAITest, SwitchingPlaysTheEntryOrTheDummyStateAndTellsTheComponentsInOrder) {
    const auto ai = MakeAI();
    // On this clock the states advance with Steps.
    EXPECT_EQ(ai->animator->clock, AnimationClock::Physics);
    ai->SetEnabled(false);
    EXPECT_TRUE(Said().empty()) << "setting the current value does nothing";

    // The entry state is looked for after a step, while the dummy state must show as soon as
    // SetEnabled returns. The listeners are told in slot order both times, A before B, not
    // reversed on switching off.
    ai->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(ai->animator->CurrentState().id, StateId("think"));
    EXPECT_TRUE(ai->animator->Enabled());
    ai->SetEnabled(false);
    EXPECT_EQ(ai->animator->CurrentState().id, StateId("idle")) << "at once";
    EXPECT_FALSE(ai->animator->Enabled());
    EXPECT_THAT(Said(), testing::ElementsAre(testing::EndsWith("A on"), testing::EndsWith("B on"),
                                             testing::EndsWith("A off"), testing::EndsWith("B off")));
}

TEST_F(StateAITest, VariablesAreCheckedByIndexAndType) {
    const auto ai = MakeAI();
    EXPECT_TRUE(ai->GetVariable<Listener>(0));
    EXPECT_TRUE(ai->GetVariable<IAIComponent>(1));
    // Slot 2 holds the Source, so the index is fine but the type is not; slot 9 does not exist.
    EXPECT_THROW(ai->GetVariable<Listener>(2), InvalidCast);
    EXPECT_THROW(ai->GetVariable<Listener>(9), std::out_of_range);
    ai->SetVariable<Component>({}, 0);
    // Writing past the end does not throw, unlike reading there. Slot 0, emptied just before, then
    // reads as null with no InvalidCast.
    ai->SetVariable(ai->GetVariable<Listener>(1), 9);
    EXPECT_FALSE(ai->GetVariable<Listener>(0));
}

TEST_F(StateAITest, AnActionStateStartsOnceAndMirrorsItsCheck) {
    for (const bool reversed : {false, true}) {
        for (const bool holds : {false, true}) {
            // Index 2 is the source's variable slot. The action within the source is left out and
            // comes out as 0, as `started` shows.
            const auto ai = MakeAI(fmt::format(R"({{"type": "AIActionState", "action": {{"index": 2}},
                                                    "conditionParameter": "ok", "isReversed": {}}})",
                                               reversed),
                                   R"({"ok": false})");
            const auto source = ai->GetVariable<Source>(2);
            source->holds = holds;
            ai->SetEnabled(true);
            // Three steps give the state the chance to start its action again, which it must not
            // do.
            Steps(3);
            EXPECT_THAT(source->started, testing::ElementsAre(0));
            // The parameter is the check, flipped when reversed: a check that holds gives true, or
            // false if reversed; one that fails gives false, or true if reversed.
            EXPECT_EQ(ai->animator->GetBool("ok"), holds != reversed);
        }
    }
}

TEST_F(StateAITest, AFollowerStopsShortAndPlansAgainOnlyWhenTheGoalMovedFarEnough) {
    const auto ai = MakeAI(R"({"type": "MoveAIState", "target": {"index": 4}, "navigationCharacter": {"index": 5}})");
    const auto target = Spawn(R"({"position": [0, 0, 5]})");
    const auto mover = ai->GetVariable<RecordingMove>(3);
    mover->GetComponent<TargetAIComponent>()->SetTarget(target->GetTransform());
    ai->SetEnabled(true);
    Steps(1);
    ASSERT_EQ(mover->targets.size(), 1u);
    EXPECT_TRUE(Vector3::Approximately(mover->targets[0], {0, 0, 4.5f}));

    target->GetTransform().SetPosition({0, 0, 5.25f});
    Steps(3);
    EXPECT_EQ(mover->targets.size(), 1u);
    // Only 0.15 from the position before, yet it brings a new plan, since the shift is measured
    // from where the target was when last planned for: 5.4 - 5 = 0.4. The 0.25 above was too
    // little.
    target->GetTransform().SetPosition({0, 0, 5.4f});
    Steps(1);
    EXPECT_EQ(mover->targets.size(), 2u);

    ai->SetEnabled(false);
    EXPECT_FALSE(mover->navigating) << "leaving the state stops the move";
}

class DetectorTest : public StateAITest {
protected:
    Ref<MarkerDetector> Detector() {
        // Declares the integer parameter that the detector writes its count to.
        const auto ai = MakeAI("", R"({"seen": 0})");
        Ref<MarkerDetector> detector = ai->GetSceneObject().AddComponent<MarkerDetector>([&](MarkerDetector& made) {
            made.ai = ai;
            made.countParameter = "seen";
        });
        // Starts asleep, so that a test can see the first object wake it.
        detector->SetEnabled(false);
        return detector;
    }

    /// Past the first cooldown, since the detector's clock starts at 0.
    void Settle() { Steps(11); }

    // Objects are placed along z alone, so with the detector at the origin z is the distance that
    // ranks them.
    Ref<Collider> Object(float z, int priority, std::string tag = "", int layer = 0) {
        const auto object = Spawn<Collider>(fmt::format(R"({{"tag": "{}", "layer": {}, "position": [0, 0, {}],
                                                              "SphereCollider": {{}}}})",
                                                        tag, layer, z));
        object->GetSceneObject().AddComponent<Marker>([&](Marker& marker) { marker.priority = priority; });
        return object;
    }
};

TEST_F(DetectorTest, TheHighestPriorityWinsThenTheNearestAndTheNearestNeedsItsPriority) {
    for (const int minimum : {1, 2}) {
        const auto detector = Detector();
        detector->minPriorityForNearest = minimum;
        // `far` enters before `near`, so entry order can't pass for nearness. With a minimum of 1
        // the nearest is `near` at 2; with a minimum of 2 only `high` at 9 qualifies. Priority
        // makes `high` the chosen target both times.
        const auto far = Object(3, 1), near = Object(2, 1), high = Object(9, 2);
        // The first round's objects are still in the scene, but the second round's new detector
        // tracks only what enters it, so the count is 3 again.
        for (const auto& collider : {far, near, high}) detector->Enter(*collider);
        EXPECT_TRUE(detector->Enabled()) << "the first object wakes it";
        Settle();
        Ref<Marker> chosen;
        EXPECT_EQ(detector->ChooseTarget(chosen), Ref<Transform>(high->GetTransform()));
        EXPECT_EQ(detector->NearestObject(), (minimum == 1 ? near : high)->GetComponent<Marker>());
        EXPECT_EQ(detector->ai->animator->GetInteger("seen"), 3);
    }
}

TEST_F(DetectorTest, InvalidObjectsAreDroppedTemporarilyInvalidOnesKeptButNotCounted) {
    const auto detector = Detector();
    const auto a = Object(1, 0), b = Object(2, 0);
    detector->Enter(*a);
    detector->Enter(*b);
    a->GetComponent<Marker>()->validity = Validity::TemporariInvalid;
    b->GetComponent<Marker>()->validity = Validity::Invalid;
    // The update drops b for good and keeps a, which may become valid again, but leaves it out of
    // the count: one tracked, none seen.
    Settle();
    EXPECT_EQ(detector->TrackedCount(), 1);
    EXPECT_EQ(detector->ai->animator->GetInteger("seen"), 0);
    Ref<Marker> chosen;
    EXPECT_FALSE(detector->ChooseTarget(chosen));

    detector->Leave(*a);
    Steps(1);
    EXPECT_FALSE(detector->Enabled()) << "it sleeps once empty";
}

TEST_F(DetectorTest, AStaleTargetIsRefreshedOnceAPhysicsStep) {
    const auto detector = Detector();
    const auto a = Object(1, 0), b = Object(2, 0);
    detector->Enter(*a);
    detector->Enter(*b);
    Settle();
    a->GetComponent<Marker>()->validity = Validity::TemporariInvalid;
    // The target a went stale after the last update. A new physics step begins here, in which one
    // refresh is allowed again.
    Steps(1);
    Ref<Marker> chosen;
    // Read after the step, so that checks made during it don't count.
    const int checks = detector->checks;
    EXPECT_EQ(detector->ChooseTarget(chosen), Ref<Transform>(b->GetTransform()));
    EXPECT_EQ(detector->checks, checks + 3) << "one check of the stale target, then one update of both";
    b->GetComponent<Marker>()->validity = Validity::TemporariInvalid;
    detector->ChooseTarget(chosen);
    EXPECT_EQ(detector->checks, checks + 4) << "no second update in the same step";
}

TEST_F(DetectorTest, TagsLayersAndTriggersDecideWhatIsTracked) {
    const auto detector = Detector();
    detector->targetTag = "Enemy";
    detector->layerMask = 1;
    // The colliders differ by one reason each: no tag; a match; layer 3, outside a mask with only
    // bit 0 set; and a trigger whose tag and layer would both do.
    const auto untagged = Object(1, 0), tagged = Object(1, 0, "Enemy"), otherLayer = Object(1, 0, "Enemy", 3);
    const auto trigger = Object(1, 0, "Enemy");
    trigger->SetTrigger(true);
    for (const auto& collider : {untagged, tagged, otherLayer, trigger}) detector->Enter(*collider);
    EXPECT_EQ(detector->TrackedCount(), 1);
    detector->targetTag.clear();
    // The filters are applied on entry, so a collider refused before has to enter again to be
    // tracked under the loosened tag.
    detector->Enter(*untagged);
    EXPECT_EQ(detector->TrackedCount(), 2);
}

}  // namespace
}  // namespace Korvel::AI
