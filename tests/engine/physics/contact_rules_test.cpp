/*
 * Checks which collider pairs report contacts, to whom and in what order, running each rule once
 * in 3D and once in 2D. Make spawns a one-unit collider with a listener, a step or a move followed
 * by a step lets the physics find contacts, and the listeners add lines such as "A began B" to a
 * shared list. AfterStep takes that list away, so each expectation covers the events since the
 * previous one. The order in which objects are made is part of the tests, because reports follow
 * it.
 */
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_test.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/physics3d/rigid_body.h"

namespace Korvel::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What carries the collider. Static means no body at all, not a body of static type. Character is
// a capsule of its own in 3D and the same as Static in 2D, where Make gives it a plain box.
enum class Kind { Static, Kinematic, Dynamic, Character };
// Solid colliders report "hit" and triggers report "began" and "ended".
enum class Role { Solid, Trigger };

/// The rules are the same in both dimensions, but for what switching a collider off reports.
class ContactRulesTest : public PhysicsTest, public testing::WithParamInterface<const char*> {
protected:
    // The parameter is a C string, so one side is made a string_view to compare the text and not
    // the pointers.
    static bool Is2D() { return GetParam() == std::string_view("2D"); }

    // Returns a JSON member with a trailing comma, ready to stand before another member, or
    // nothing for kinds without a body. Gravity is off, so a dynamic body stays where the test
    // puts it.
    static std::string BodyText(Kind kind) {
        const bool isDynamic = kind == Kind::Dynamic;
        if (!isDynamic && kind != Kind::Kinematic) return "";
        return Is2D() ? fmt::format(R"("RigidBody2D": {{"gravityScale": 0, "bodyType": "{}"}},)",
                                    isDynamic ? "Dynamic" : "Kinematic")
                      : fmt::format(R"("RigidBody": {{"useGravity": false, "isKinematic": {}}},)", !isDynamic);
    }

    /// A listening thing one unit wide.
    Ref<SceneObject> Make(std::string name, Kind kind, Role role, float x = 0) {
        // The character capsule is chosen in 3D alone. In 2D the Character rows of the pair table
        // therefore repeat the Static case, and their expected reports hold for that too.
        const char* shape = Is2D() ? "BoxCollider2D" : kind == Kind::Character ? "CharacterCapsule" : "BoxCollider";
        const auto object =
            Spawn(fmt::format(R"({{{} "{}": {{"isTrigger": {}}}}})", BodyText(kind), shape, role == Role::Trigger),
                  {.position = Vector3(x, 0, 0)});
        object->SetName(std::move(name));
        // Both objects of a pair get a listener this way, which is why one contact usually gives
        // two lines, one from each side.
        Listen(*object);
        return object;
    }

    // Places the object on the x axis, resetting y and z to 0, and returns what one step then
    // reports.
    std::vector<std::string> AfterMoving(const Ref<SceneObject>& object, float x) {
        object->GetTransform().SetPosition({x, 0, 0});
        return AfterStep();
    }

    // Taking the list empties it, so a second call with nothing new returns an empty list.
    std::vector<std::string> AfterStep() {
        Steps(1);
        return TakeHeard();
    }
};

INSTANTIATE_TEST_SUITE_P(Physics, ContactRulesTest, testing::Values("3D", "2D"),
                         [](const auto& info) { return info.param; });

TEST_P(ContactRulesTest, WhichPairsReport) {
    using enum Kind;
    using enum Role;
    struct Pair {
        Kind stillKind;
        Role stillRole;
        Kind moverKind;
        Role moverRole;
        // The verb expected from both sides, or null when the pair must stay silent.
        const char* report;
    };
    // The rows come down to two rules. A pair with a trigger in it reports "began" whatever
    // carries the colliders, and two solids report "hit" only if at least one of them is dynamic.
    const Pair pairs[] = {
        {Static, Trigger, Static, Solid, "began"},       {Static, Trigger, Static, Trigger, "began"},
        {Static, Trigger, Kinematic, Solid, "began"},    {Static, Trigger, Kinematic, Trigger, "began"},
        {Static, Trigger, Dynamic, Solid, "began"},      {Static, Trigger, Character, Solid, "began"},
        {Kinematic, Trigger, Kinematic, Solid, "began"}, {Kinematic, Trigger, Kinematic, Trigger, "began"},
        {Static, Solid, Static, Trigger, "began"},       {Static, Solid, Kinematic, Trigger, "began"},
        {Static, Solid, Dynamic, Trigger, "began"},      {Character, Solid, Static, Trigger, "began"},
        {Dynamic, Trigger, Dynamic, Trigger, "began"},   {Static, Solid, Dynamic, Solid, "hit"},
        {Dynamic, Solid, Kinematic, Solid, "hit"},       {Dynamic, Solid, Dynamic, Solid, "hit"},
        {Dynamic, Solid, Character, Solid, "hit"},       {Static, Solid, Static, Solid, nullptr},
        {Static, Solid, Kinematic, Solid, nullptr},      {Kinematic, Solid, Kinematic, Solid, nullptr},
    };
    for (const Pair& pair : pairs) {
        // The pointer difference is the row's index in the table, which names the failing row.
        SCOPED_TRACE(&pair - pairs);
        const auto still = Make("A", pair.stillKind, pair.stillRole);
        // Starts 5 units off, leaving a gap of 4, so the first step must be silent and later
        // reports come from the move.
        const auto mover = Make("B", pair.moverKind, pair.moverRole, 5);
        EXPECT_THAT(AfterStep(), IsEmpty());

        std::vector<std::string> expected;
        // The line from A comes first because A was made first. A null report leaves the list
        // empty.
        if (pair.report) expected = {fmt::format("A {} B", pair.report), fmt::format("B {} A", pair.report)};
        // At 0.95 the boxes overlap by 0.05: A ends at 0.5 and B starts at 0.45.
        EXPECT_EQ(AfterMoving(mover, 0.95f), expected);
        // The contact still lasts, but a begin or hit is not repeated, and lasting contacts are
        // reported just to listeners that ask for them.
        EXPECT_THAT(AfterStep(), IsEmpty());
        // Parting is reported to both sides when a trigger is involved. Two solids part without a
        // word.
        EXPECT_EQ(AfterMoving(mover, -9).size(), pair.stillRole == Trigger || pair.moverRole == Trigger ? 2u : 0u);
        // Both must be gone before the next row, which reuses the same names and places.
        DestroyImmediately(still);
        DestroyImmediately(mover);
    }
}

TEST_P(ContactRulesTest, SceneryThatAppearsTogetherIsQuietUntilItMoves) {
    Make("Road", Kind::Static, Role::Solid);
    const auto gate = Make("Gate", Kind::Static, Role::Trigger);
    Steps(3);
    EXPECT_THAT(heard, IsEmpty());
    // A shift of 0.1 leaves the two overlapping. The move itself makes the pair report, although
    // the overlap is as old as the objects.
    EXPECT_THAT(AfterMoving(gate, 0.1f), ElementsAre("Road began Gate", "Gate began Road"));
}

TEST_P(ContactRulesTest, TheBodysObjectHearsTooEvenDisabledAndStayBeginsAStepLater) {
    const auto body = Spawn(fmt::format(R"({{{} "name": "Body"}})", BodyText(Kind::Kinematic)));
    // The listener on the body's object is disabled and is still expected to hear.
    Listen(*body)->SetEnabled(false);
    // Hand and Arm have no body of their own. Under the kinematic parent they become its
    // colliders, and keeping the world pose leaves them at 0 and 0.9.
    for (const auto& [name, x] : {std::pair("Hand", 0.0f), std::pair("Arm", 0.9f)}) {
        Make(name, Kind::Static, Role::Trigger, x)->GetTransform().SetParent(body->GetTransform(), Keep::WorldPose);
    }
    // Coin covers -1.4 to -0.4, so it overlaps Hand, which starts at -0.5, and misses Arm, which
    // starts at 0.4.
    Make("Coin", Kind::Static, Role::Trigger, -0.9f)->GetComponent<Ear>()->hearsStay = true;

    // Hand's side is told first on the collider's own object, then on its body's object, then
    // Coin's side hears. The stay reports start with the next step, and just for Coin, which alone
    // asked for them.
    EXPECT_THAT(AfterStep(), ElementsAre("Hand began Coin", "Body began Coin", "Coin began Hand"));
    EXPECT_THAT(AfterStep(), ElementsAre("Coin stayed Hand"));
    EXPECT_THAT(AfterStep(), ElementsAre("Coin stayed Hand"));
}

TEST_P(ContactRulesTest, ASideThatHadNoOneToHearALastingContactHearsItOnceItGainsAListener) {
    Make("Coin", Kind::Static, Role::Trigger)->GetComponent<Ear>()->hearsStay = true;
    const auto hand = Make("Hand", Kind::Kinematic, Role::Trigger, 0.9f);
    // Removed before the first step, so Hand's side has nobody to hear the beginning.
    DestroyImmediately(hand->GetComponent<Ear>());

    EXPECT_THAT(AfterStep(), ElementsAre("Coin began Hand"));
    EXPECT_THAT(AfterStep(), ElementsAre("Coin stayed Hand"));
    Listen(*hand)->hearsStay = true;
    // The new listener gets "stayed" without ever having had "began". A handler can't count on
    // seeing the beginning first.
    EXPECT_THAT(AfterStep(), ElementsAre("Coin stayed Hand", "Hand stayed Coin"));
}

TEST_P(ContactRulesTest, ASideWhoseBodyGainsAListenerHearsItsLastingContactFromThen) {
    Make("Coin", Kind::Static, Role::Trigger)->GetComponent<Ear>()->hearsStay = true;
    const auto body = Spawn(fmt::format(R"({{{} "name": "Body"}})", BodyText(Kind::Kinematic)));
    const auto hand = Make("Hand", Kind::Static, Role::Trigger, 0.9f);
    hand->GetTransform().SetParent(body->GetTransform(), Keep::WorldPose);
    DestroyImmediately(hand->GetComponent<Ear>());

    EXPECT_THAT(AfterStep(), ElementsAre("Coin began Hand"));
    EXPECT_THAT(AfterStep(), ElementsAre("Coin stayed Hand"));
    // Listening on the body's object is enough, though the touching collider is on its child.
    // Hand's side is heard under the name Body, and falls silent again once that listener is
    // destroyed.
    Listen(*body)->hearsStay = true;
    EXPECT_THAT(AfterStep(), ElementsAre("Coin stayed Hand", "Body stayed Coin"));
    DestroyImmediately(body->GetComponent<Ear>());
    EXPECT_THAT(AfterStep(), ElementsAre("Coin stayed Hand"));
}

TEST_P(ContactRulesTest, ABulletHiddenByTheFirstOfTwoGatesMissesTheSecondAndEntersAfreshWhenReused) {
    const auto first = Make("First", Kind::Static, Role::Trigger, 0.6f);
    Make("Second", Kind::Static, Role::Trigger, -0.6f);
    // The bullet covers -0.5 to 0.5 and overlaps both gates by 0.4, so one step finds two
    // contacts.
    const auto bullet = Make("Bullet", Kind::Kinematic, Role::Trigger);
    DestroyImmediately(bullet->GetComponent<Ear>());
    // Switches the bullet off in the middle of delivery. The contact with the second gate was
    // found in the same step and must now be dropped.
    first->GetComponent<Ear>()->onBegan = [](Component& other) { other.GetSceneObject().SetActive(false); };

    for (int shot = 0; shot < 2; ++shot) {
        std::vector<std::string> expected{"First began Bullet"};
        // Switching off reports an exit in 2D but not in 3D.
        if (Is2D()) expected.push_back("First ended Bullet");
        EXPECT_EQ(AfterStep(), expected);
        // Brings the bullet back for the second shot, which must report a fresh beginning just
        // like the first.
        bullet->SetActive(true);
    }
}

TEST_P(ContactRulesTest, EndsComeFirstThenEachContactInTheOrderItsCollidersJoined) {
    for (const auto& [name, x] : {std::pair("A", 0.0f), std::pair("B", 2.0f), std::pair("C", 4.0f)}) {
        Make(name, Kind::Static, Role::Trigger, x);
    }
    const char* shape = Is2D() ? R"("BoxCollider2D": {"size": [3, 1]})" : R"("BoxCollider": {"size": [3, 1, 1]})";
    const auto mover =
        Spawn(fmt::format("{{{} {}}}", BodyText(Kind::Kinematic), shape), {.position = Vector3(3, 0, 0)});
    mover->SetName("M");
    Listen(*mover);
    // Made after M, so D joins last. That is why M speaks before D, while A, B and C speak before
    // M.
    Make("D", Kind::Static, Role::Trigger, 6);

    // M is 3 wide and covers 1.5 to 4.5, which touches B and C. At 5 it covers 3.5 to 6.5, losing
    // B, keeping C silently and gaining D. At 1 it covers -0.5 to 2.5, losing C and D and gaining
    // A and B.
    EXPECT_THAT(AfterStep(), ElementsAre("B began M", "M began B", "C began M", "M began C"));
    EXPECT_THAT(AfterMoving(mover, 5), ElementsAre("B ended M", "M ended B", "M began D", "D began M"));
    EXPECT_THAT(AfterMoving(mover, 1), ElementsAre("C ended M", "M ended C", "M ended D", "D ended M", "A began M",
                                                   "M began A", "B began M", "M began B"));
}

TEST_P(ContactRulesTest, OnlyIn2DDoesSwitchingOffReportExits) {
    const auto collider = Make("A", Kind::Static, Role::Trigger)->GetComponent<ColliderBase>();
    Make("B", Kind::Kinematic, Role::Solid);
    AfterStep();
    collider->SetEnabled(false);
    // Read without a step: the 2D exits arrive during the call that disables the collider.
    EXPECT_EQ(TakeHeard().size(), Is2D() ? 2u : 0u);
    EXPECT_THAT(AfterStep(), IsEmpty());
    collider->SetEnabled(true);
    // Enabling makes A join anew, behind B, so B is now the first to hear.
    EXPECT_THAT(AfterStep(), ElementsAre("B began A", "A began B"));
}

TEST_P(ContactRulesTest, LayersIgnoredPairsAndUnsimulatedBodiesKeepCollidersApart) {
    PhysicsLayers::SetMeeting(0, 3, false);
    for (const Role role : {Role::Solid, Role::Trigger}) {
        // The trigger round is set up 10 units away, so it can't touch the solid round, which
        // stays in place.
        const float x = role == Role::Solid ? 0 : 10;
        const auto wall = Make("Wall", Kind::Static, role, x);
        // Layered and Ignored overlap the wall by 0.1 from either side and are 0.8 clear of each
        // other. Ghost sits right on the wall and overlaps all three, so only its switched-off
        // detection keeps it quiet.
        Make("Layered", Kind::Dynamic, Role::Solid, x + 0.9f)->SetLayer(3);
        Make("Ignored", Kind::Dynamic, Role::Solid, x - 0.9f)
            ->GetComponent<ColliderBase>()
            ->IgnoreCollision(*wall->GetComponent<ColliderBase>());
        const auto ghost = Make("Ghost", Kind::Dynamic, Role::Solid, x);
        Is2D() ? ghost->GetComponent<RigidBody2D>()->SetSimulated(false)
               : ghost->GetComponent<RigidBody>()->SetDetectCollisions(false);
    }
    Steps(3);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_P(ContactRulesTest, AHandlerThatThrowsIsLoggedAndDeliveryGoesOn) {
    Make("A", Kind::Static, Role::Trigger)->GetComponent<Ear>()->onBegan = [](Component&) {
        throw InvalidOperation("oops");
    };
    Make("B", Kind::Kinematic, Role::Solid);
    // A's line is recorded although its handler throws, and B's side is still told afterwards. The
    // exception ends up in the error log.
    EXPECT_THAT(AfterStep(), ElementsAre("A began B", "B began A"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("oops")));
}

}  // namespace
}  // namespace Korvel::Testing
