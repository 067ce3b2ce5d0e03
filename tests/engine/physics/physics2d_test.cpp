/*
 * Tests 2D physics: splitting outlines into convex pieces, resting contacts, filtered contact
 * lists, casts and overlaps, body motion and joints. Most tests spawn bodies from JSON text,
 * advance the world by steps or seconds, and compare the result with a value worked out by hand.
 * Fifty steps make one second and gravity is 9.81, and the expected numbers depend on both.
 */
#include "engine/physics2d/physics2d.h"

#include "engine/physics/physics_test.h"
#include "engine/physics2d/convex_pieces.h"
#include "engine/physics2d/joint_2d.h"
#include "engine/physics2d/rigid_body_2d.h"

namespace Korvel::Testing {
namespace {

class Physics2DTest : public PhysicsTest {
protected:
    /// A unit box with a joint to the world.
    Ref<RigidBody2D> Jointed(std::string_view joint, float x) {
        // The joint text is pasted in as further JSON members, so it must not be empty and may
        // carry others, such as a name. With mass 2 each box weighs 19.62, the figure the force
        // and breaking tests are built on.
        return Spawn<RigidBody2D>(fmt::format(R"({{"RigidBody2D": {{"mass": 2}}, "BoxCollider2D": {{}}, {}}})", joint),
                                  {.position = Vector3(x, 0, 0)});
    }
};

// Half the sum of the cross products of neighbouring corners, with the modulo closing the outline.
// Counterclockwise outlines come out positive and clockwise ones negative: the unit square from
// (0, 0) by way of (1, 0) gives (0 + 1 + 1 + 0) / 2 = 1. An empty outline gives 0.
float AreaOf(std::span<const Vector2> outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        twice += Vector2::Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

TEST(ConvexPiecesTest, StarsOfEitherWindingAreCoveredExactlyByConvexPieces) {
    for (int count = 3; count < 40; ++count) {
        std::vector<Vector2> star;
        for (int i = 0; i < count; ++i) {
            // Odd counts run counterclockwise and even ones clockwise, so both windings are
            // covered.
            const float angle = (count % 2 ? 2 : -2) * Math::Pi * static_cast<float>(i) / static_cast<float>(count);
            // The remainder is taken before the 1 is added, so radii run from 1 to 7. Three
            // corners get 1, 4 and 7. Multiples of 7 get 1 throughout, a regular polygon.
            star.push_back(Vector2(std::cos(angle), std::sin(angle)) * static_cast<float>(1 + i * count % 7));
        }
        float area = 0;
        for (const ConvexPiece& piece : SplitIntoConvexPieces(star)) {
            ASSERT_LE(piece.size(), 8u);
            for (std::size_t i = 0; i < piece.size(); ++i) {
                // Any three corners in a row must turn left, so every piece is counterclockwise
                // and has no corner in the middle of a straight edge.
                EXPECT_GT(AreaOf(std::array{piece[i], piece[(i + 1) % piece.size()], piece[(i + 2) % piece.size()]}),
                          0);
            }
            area += AreaOf(piece);
        }
        // The pieces' areas are positive, so overlaps would push the sum above the star's area and
        // gaps would pull it below.
        EXPECT_NEAR(area, std::abs(AreaOf(star)), 1e-3f) << count;
    }
}

TEST_F(Physics2DTest, ABallRestsOnConcaveMirroredFlatAndMergedGround) {
    // Each ground has its surface at height 0 under x 0: the bottom of a U, an outline folded flat
    // into a line, a triangle mirrored by negative scale, and two merged boxes. In the mirrored
    // one, corners at 2 and 4 land at 3 - 2 = 1 and 3 - 4 = -1. The merged boxes meet exactly
    // beneath the ball.
    for (
        const char* ground : {
            R"("PolygonCollider2D": {"points": [[-2, 3], [-1, 3], [-1, 0], [1, 0], [1, 3], [2, 3], [2, -1], [-2, -1]]})",
            R"("PolygonCollider2D": {"points": [[-3, 1], [-1, 0], [1, 0], [3, 2], [1, 0], [-1, 0]]})",
            R"("position": [3, 0, 0], "scale": [-1, 1, 1], "PolygonCollider2D": {"points": [[2, 0], [4, 0], [3, -1]]})",
            R"("BoxCollider2D": {"offset": [0.5, -0.5], "usedByComposite": true}, "CompositeCollider2D": {},
                "BoxCollider2D#2": {"offset": [-0.5, -0.5], "usedByComposite": true})",
        }) {
        const auto object = Spawn(fmt::format("{{{}}}", ground));
        // The z of 7 plays no part in 2D physics and must come through unchanged.
        const auto ball = Spawn<RigidBody2D>(R"({"position": [0, 4, 7], "RigidBody2D": {}, "CircleCollider2D": {}})");
        EXPECT_TRUE(RunUntil([&] { return ball->IsSleeping(); }, 5)) << ground;
        EXPECT_LT(Vector3::Distance(ball->GetTransform().Position(), {0, 0.5f, 7}), 0.02f) << ground;
        std::array<ContactPoint2D, 4> contacts;
        // One contact, even over the seam of the merged boxes, where separate boxes could each
        // give one.
        EXPECT_EQ(ball->GetContacts({}, contacts), 1) << ground;

        DestroyImmediately(object);
        // The ball was asleep, so losing its ground has to wake it. Half a second of falling takes
        // it from 0.5 to about -0.7.
        RunFor(0.5f);
        EXPECT_LT(ball->Position().y, 0) << ground;
        DestroyImmediately(ball->GetSceneObject());
    }
}

TEST_F(Physics2DTest, ContactListsTellGroundFromWalls) {
    const auto hero = Spawn<RigidBody2D>(
        R"({"position": [0, 1, 0], "CapsuleCollider2D": {}, "RigidBody2D": {"constraints": "FreezeRotation"}})");
    // Floor and wall are colliders of one static body, so a contact's body is the same for both
    // and the collider has to tell them apart.
    const auto level = Spawn<RigidBody2D>(R"({"RigidBody2D": {"bodyType": "Static"}, "children": {
        "Floor": {"BoxCollider2D": {"offset": [0, -0.5], "size": [20, 1]}},
        "Wall": {"layer": 1, "BoxCollider2D": {"offset": [2, 0], "size": [1, 20]}}}})");
    for (int i = 0; i < 50; ++i) {
        // The push is renewed before every step, which keeps the hero pressed against the wall
        // while the contacts are read.
        hero->AddForce({20, 0});
        Steps(1);
    }
    std::array<ContactPoint2D, 8> contacts;
    // Angles are those of the contact normal, with 90 pointing straight up, so 45 to 135 accepts
    // ground and rejects walls.
    ContactFilter2D filter{.useNormalAngle = true, .minNormalAngle = 45, .maxNormalAngle = 135};
    ASSERT_EQ(hero->GetContacts(filter, contacts), 1);
    EXPECT_EQ(contacts[0].body, level);
    EXPECT_NEAR(contacts[0].normal.y, 1, 1e-4f);

    // Turns the range inside out. The wall's normal points left, at 180 degrees, and now passes.
    filter.useOutsideNormalAngle = true;
    ASSERT_GE(hero->GetContacts(filter, contacts), 1);
    EXPECT_EQ(contacts[0].collider->Name(), "Wall");
    EXPECT_NEAR(contacts[0].normal.x, -1, 1e-4f);
    // The argument is a mask: 2 is layer 1, where the wall is, and 4 is layer 2, where there is
    // nothing.
    EXPECT_TRUE(hero->IsTouching(ContactFilter2D::ForLayers(2)));
    EXPECT_FALSE(hero->IsTouching(ContactFilter2D::ForLayers(4)));
}

TEST_F(Physics2DTest, CastsComeNearestFirstAndOverlapsFollowTheShape) {
    const auto box = Spawn<Collider2D>(R"({"position": [8, 0, 0], "BoxCollider2D": {}})");
    const auto capsule = Spawn<Collider2D>(R"({"position": [4, 0, 0], "CapsuleCollider2D": {"isTrigger": true}})");

    std::array<RayHit2D, 4> hits;
    ASSERT_EQ(Physics2D::CircleCast({}, 0.25f, {2, 0}, Math::Infinity, hits), 2);
    EXPECT_EQ(hits[0].collider, capsule);
    // The box's face is at 7.5 and the circle's radius is 0.25, so it travels 7.25. The direction
    // has length 2, and the distance is still in world units.
    EXPECT_NEAR(hits[1].distance, 7.25f, 2e-3f);
    ASSERT_EQ(Physics2D::Raycast({8.2f, 3}, {0, -1}, 5, hits, {.useTriggers = false}), 1);
    EXPECT_LT(Vector2::Distance(hits[0].point, {8.2f, 0.5f}) + Vector2::Distance(hits[0].normal, {0, 1}), 2e-3f);
    // The circle already overlaps the box at the start, which counts as a hit at distance 0.
    ASSERT_EQ(Physics2D::CircleCast({8, 0}, 1, {0, 1}, 5, hits), 1);
    EXPECT_EQ(hits[0].distance, 0);

    std::array<Ref<Collider2D>, 4> found;
    // The area covers x 4 to 8 and reaches into both shapes. Turned by 90 degrees it is 0.1 wide
    // around x 6 and falls between them.
    EXPECT_EQ(Physics2D::OverlapBox({6, 0}, {4, 0.1f}, 0, found), 2);
    EXPECT_EQ(found[0], box);
    EXPECT_EQ(Physics2D::OverlapBox({6, 0}, {4, 0.1f}, 90, found), 0);
    EXPECT_EQ(Physics2D::OverlapCircle({4.5f, 1}, 0.1f, found), 0);
}

TEST_F(Physics2DTest, MovesArriveInOneStepAndRotationCountsOnPastAFullTurn) {
    const auto body =
        Spawn<RigidBody2D>(R"({"RigidBody2D": {"bodyType": "Kinematic", "angularDrag": 0}, "BoxCollider2D": {}})");
    for (const Vector2 target : {Vector2(0.5f, 0), Vector2(40, 3)}) {
        body->MovePosition(target);
        // The second step shows that the body stops at its target. If the speed of the move
        // lasted, the first target of 0.5 would be overshot to 1.
        Steps(2);
        EXPECT_LT(Vector2::Distance(body->Position(), target), 1e-4f);
    }
    body->SetAngularVelocity(400);
    Steps(50);
    // One second at 400 degrees a second. The angle is not wrapped, or it would read 40.
    EXPECT_NEAR(body->Rotation(), 400, 0.01f);
}

TEST_F(Physics2DTest, FrozenAxesHoldAndInertiaFollowsTheShape) {
    const auto body = Spawn<RigidBody2D>(
        R"({"RigidBody2D": {"mass": 3, "constraints": "FreezePositionY"}, "BoxCollider2D": {"size": 2}})");
    // A box of mass 3 and side 2 has inertia 3 * (4 + 4) / 12 = 2.
    EXPECT_NEAR(body->Inertia(), 2, 1e-3f);
    // An impulse of 3 on mass 3 gives 1 unit a second. The frozen y axis swallows both the upward
    // part and gravity.
    body->AddForce({3, 3}, ForceMode::Impulse);
    body->AddTorque(100);
    Steps(50);
    EXPECT_LT(Vector2::Distance(body->Position(), {1, 0}), 0.01f);
    // The torque lasts one step: 100 * 0.02 / 2 is 1 radian a second, so about one radian after a
    // second. The tolerance is in degrees.
    EXPECT_NEAR(body->Rotation(), Math::Rad2Deg, 2);
}

TEST_F(Physics2DTest, JointsHoldDriveStopAndSpring) {
    const auto fixed = Jointed(R"("FixedJoint2D": {"anchor": [-1, 0]})", 0);
    const auto hinge = Jointed(
        R"("HingeJoint2D": {"useMotor": true, "motor": {"speed": 90}, "useLimits": true, "limits": {"max": 30}})", 5);
    const auto slider = Jointed(
        R"("SliderJoint2D": {"angle": 90, "useMotor": true, "motor": {"speed": 3}, "useLimits": true, "limits": {"max": 2}})",
        10);
    const auto spring = Jointed(R"("SpringJoint2D": {"frequency": 1, "dampingRatio": 1})", 15);
    RunFor(3);

    EXPECT_LT(fixed->Position().Magnitude(), 0.02f);
    EXPECT_NEAR(fixed->GetComponent<Joint2D>()->ReactionForce().Magnitude(), 2 * 9.81f, 0.2f);
    // The box hangs one unit from its anchor, so the joint holds a torque of 19.62. The argument
    // is the time the step's impulse is spread over, and 0.04 is twice a real step, which halves
    // the result.
    EXPECT_NEAR(std::abs(fixed->GetComponent<Joint2D>()->ReactionTorque(0.04f)), 9.81f, 0.2f);
    // The motor drives the hinge into its limit of 30, and the body's own rotation has the
    // opposite sign.
    EXPECT_NEAR(hinge->Rotation(), -30, 2.5f);
    // An angle of 90 points the slider's axis up, so the motor lifts the box until the limit of 2
    // stops it.
    EXPECT_NEAR(slider->Position().y, 2, 0.02f);
    // A spring of frequency f sags by g / (2 pi f)^2 whatever the mass, about 0.25 here.
    EXPECT_NEAR(spring->Position().y, -9.81f / (4 * Math::Pi * Math::Pi), 0.02f);
}

TEST_F(Physics2DTest, AJointLetsGoWhenOverloadedOrDisabled) {
    const auto weak = Jointed(R"("name": "Weak", "HingeJoint2D": {"breakForce": 15})", 0);
    const auto strong = Jointed(R"("HingeJoint2D": {"breakForce": 25})", 5);
    Listen(weak->GetSceneObject());
    RunFor(1);
    // The weight of 19.62 lies between the two breaking forces, so the joint with 15 gives way and
    // the one with 25 holds. A broken joint is removed from its object.
    EXPECT_THAT(heard, testing::ElementsAre("Weak lost a joint"));
    EXPECT_FALSE(weak->GetComponent<Joint2D>());
    EXPECT_NEAR(strong->Position().y, 0, 0.01f);

    strong->GetComponent<Joint2D>()->SetEnabled(false);
    RunFor(1);
    // Disabling the joint frees the body without breaking anything. A second of free fall is about
    // 4.9 units.
    EXPECT_LT(strong->Position().y, -4);
}

}  // namespace
}  // namespace Korvel::Testing
