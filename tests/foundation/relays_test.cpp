/*
 * Runs relay and notifier components through real physics steps and frames and compares the exact
 * order of what they report. A listener turns callbacks into strings, so one ordered comparison
 * shows who was called, about which object and how often. The collision case makes and breaks a
 * contact by moving a ball, and the trigger case moves a kinematic body in and out of a gate. The
 * last test covers query lists, whose contents stop being readable once another query of the same
 * type runs.
 */
#include "engine/physics/physics_test.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/physics3d/rigid_body.h"
#include "foundation/physics/query_lists_2d.h"
#include "foundation/relays/contact_relays.h"
#include "foundation/relays/contact_relays_2d.h"
#include "foundation/relays/notifiers.h"

namespace Korvel {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// Trigger entries start with the sender's name but collision entries leave it out, so the strings
// can tell which relay spoke for triggers alone.
struct Listener final : Object, CollisionListerner, Trigger2DListener {
    void CollisionBegan(CollisionCallbacks& sender, const Collision& collision) override {
        heard.push_back("began " + collision.other.Name());
        // Clears the relay's listener from inside the relay's own call, so the relay has to cope
        // with the field changing while it is in use.
        if (hearsOnce) sender.listener = nullptr;
    }
    void CollisionEnded(CollisionCallbacks&, const Collision& collision) override {
        heard.push_back("ended " + collision.other.Name());
    }
    void TriggerBegan2D(Trigger2DCallbacks& sender, Collider2D& other) override {
        heard.push_back(sender.Name() + " began " + other.Name());
    }
    void TriggerEnded2D(Trigger2DCallbacks& sender, Collider2D& other) override {
        heard.push_back(sender.Name() + " ended " + other.Name());
    }

    std::vector<std::string> heard;
    bool hearsOnce = false;
};

class Relays : public Testing::PhysicsTest {
protected:
    /// Drops a ball onto a floor that carries a collision relay, then takes the ball away.
    std::vector<std::string> DropAndLift(bool hearsOnce) {
        Listener listener;
        listener.hearsOnce = hearsOnce;
        const auto floor = Spawn(R"({"name": "Floor", "BoxCollider": {"size": [10, 1, 10]}})");
        floor->AddComponent<CollisionCallbacks>().listener = &listener;
        const auto ball =
            Spawn<RigidBody>(R"({"name": "Ball", "position": [0, 2, 0], "RigidBody": {}, "SphereCollider": {}})");
        // Stops at the first recorded contact, so the ball is known to have touched the floor
        // before it is moved away.
        EXPECT_TRUE(RunUntil([&] { return !listener.heard.empty(); }, 5));
        // Moving the ball up breaks the contact without destroying either object. The steps that
        // follow let physics notice the separation.
        ball->GetTransform().SetPosition({0, 50, 0});
        Steps(3);
        return listener.heard;
    }
};

TEST_F(Relays, ACollisionRelayGoesQuietOnceItsListenerIsCleared) {
    EXPECT_THAT(DropAndLift(false), ElementsAre("began Ball", "ended Ball"));
    EXPECT_THAT(DropAndLift(true), ElementsAre("began Ball"));
}

TEST_F(Relays, ATriggerRelayPassesItselfAsSender) {
    Listener listener;
    const auto gate = Spawn(R"({"name": "Gate", "BoxCollider2D": {"isTrigger": true}})");
    Trigger2DCallbacks& relay = gate->AddComponent<Trigger2DCallbacks>();
    const auto coin =
        Spawn<RigidBody2D>(R"({"name": "Coin", "position": [5, 0, 0], "RigidBody2D": {"bodyType": "Kinematic"},
                              "CircleCollider2D": {}})");
    // The coin starts at x = 5, clear of the gate, and this step settles it there before it is
    // moved in.
    Steps(1);
    coin->GetTransform().SetPosition({});
    Steps(2);
    // Set after the coin has already entered, so that first entry is not recorded and the list
    // opens with "ended".
    relay.listener = &listener;
    coin->GetTransform().SetPosition({5, 0, 0});
    Steps(2);
    coin->GetTransform().SetPosition({});
    Steps(2);
    EXPECT_THAT(listener.heard, ElementsAre("Gate ended Coin", "Gate began Coin"));
}

TEST_F(Relays, NotifiersReportShowingHidingFramesAndDestruction) {
    std::vector<std::string> heard;
    SceneObject& object = SceneObject::Create("Notified");
    object.AddComponent<OnEnableDisableNotifier>().onStateChange =
        Unbound([&](OnEnableDisableNotifier& sender, bool enabled) {
            heard.push_back(sender.Name() + (enabled ? " shown" : " hidden"));
        });
    // Added before the update callback, yet "late" is expected after "frame": the phase of the
    // frame sets the order, not the order of the components.
    object.AddComponent<LateUpdateCallback>().onLateUpdate = Unbound([&] { heard.push_back("late"); });
    object.AddComponent<UpdateCallback>().onUpdate = Unbound([&] { heard.push_back("frame"); });
    object.AddComponent<OnDestroyNotifier>().onDestroy = Unbound([&] { heard.push_back("destroyed"); });
    object.SetActive(false);
    object.SetActive(true);
    Step();
    // A notifier with no callback assigned must get through destruction quietly, so this object
    // adds nothing to the list.
    Destroy(SceneObject::Create("Silent").AddComponent<OnDestroyNotifier>().GetSceneObject());
    Destroy(object);
    // Destroy takes effect at the end of a frame. The object still gets this whole frame, hence a
    // second "frame", "late" pair before "hidden" and "destroyed".
    Step();
    EXPECT_THAT(heard, ElementsAre("Notified hidden", "Notified shown", "frame", "late", "frame", "late",
                                   "Notified hidden", "destroyed"));
}

TEST_F(Relays, AQueryListHoldsOnlyUntilTheNextQueryOfItsKind) {
    // All the circles lie inside the query's radius of 1, and the count below still comes out as
    // Capacity.
    for (int i = 0; i < 60; ++i) Spawn(R"({"CircleCollider2D": {"radius": 0.1}})");
    Steps(1);
    const Collider2dList crowd = Collider2dList::OverlapCircle({}, 1, ~0);
    EXPECT_EQ(crowd.Count(), Collider2dList::Capacity);
    EXPECT_TRUE(crowd[49]);

    // Finds nothing, but it is still a query of the same type, and that is enough to invalidate
    // the crowd list.
    const Collider2dList nobody = Collider2dList::OverlapBox({9, 9}, {1, 1}, ~0, 45);
    EXPECT_THAT([&] { crowd[0]; },
                ThrowsMessage<InvalidOperation>("This instance of Korvel.Collider2dList is invalidated."));
    // A list of another type leaves the empty one valid: index 0 then fails as out of range, not
    // as invalidated.
    const RaycastHit2DList otherKind(0);
    EXPECT_THAT([&] { nobody[0]; }, ThrowsMessage<std::out_of_range>("Specified index must be smaller than Count."));
}

}  // namespace
}  // namespace Korvel
