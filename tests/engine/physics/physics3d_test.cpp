/*
 * Tests 3D physics: rigid bodies, sleep, smoothing of drawn motion, a breakable joint, spatial
 * queries, collider triangles and the character capsule. The helpers build a floor, mesh sheets
 * and a walker, and the tests advance either by physics steps or by whole frames, which matters
 * where drawn and simulated motion differ. Fifty steps or sixty default frames make a second, and
 * the expected numbers are worked out from that. Queries are often made without a step after a
 * change, to show that they see the current state.
 */
#include "engine/physics3d/physics3d.h"

#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_test.h"
#include "engine/physics3d/character_capsule.h"
#include "engine/physics3d/fixed_joint.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/render/mesh.h"

namespace Korvel::Testing {
namespace {

class Physics3DTest : public PhysicsTest {
protected:
    /// Its top is at height 0.
    Ref<SceneObject> Floor() { return Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [20, 1, 400]}})"); }

    // Makes a mesh collider from four corners, cut into the triangles 0 1 2 and 0 2 3. Corner
    // order sets the side that faces out: (-5, -5), (-5, 5), (5, 5) in x and z gives a cross
    // product pointing up.
    Ref<MeshCollider> Sheet(std::vector<Vector3> quad) {
        MeshData data;
        data.positions = std::move(quad);
        data.subMeshes = {{0, 1, 2, 0, 2, 3}};
        auto& collider = SceneObject::Create("sheet").AddComponent<MeshCollider>();
        // The fixture holds a share of each mesh, so it lives as long as the test does.
        collider.SetMesh(_meshes.emplace_back(std::make_shared<Mesh>(std::move(data))));
        return collider;
    }

    /// Its feet are at its position.
    Ref<CharacterCapsule> Walker(Vector3 at = {}) {
        // The kinematic child overlaps the capsule, so the walking tests also show that a capsule
        // isn't blocked by its own children.
        return Spawn<CharacterCapsule>(R"({"CharacterCapsule": {"center": [0, 1, 0]},
                                           "children": {"Body": {"RigidBody": {"isKinematic": true}, "BoxCollider": {}}}})",
                                       {.position = at});
    }

    // One SimpleMove per frame, made after the frame's Step, so the call ends with a move that no
    // Step has followed yet. The test of the capsule's velocity relies on that.
    Vector3 Walk(const Ref<CharacterCapsule>& walker, Vector3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            walker->SimpleMove(velocity);
        }
        return walker->GetTransform().Position();
    }

private:
    std::vector<std::shared_ptr<Mesh>> _meshes;
};

TEST_F(Physics3DTest, ABodyFallsOntoAMeshReportsTheImpulseAndSleepsSoonUntilTheMeshIsRebuilt) {
    const auto sheet = Sheet({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}});
    const auto body = Spawn<RigidBody>(R"({"position": [1, 1.5, 0], "RigidBody": {"mass": 2},
        "children": {"A": {"position": [-1, 0, 0], "BoxCollider": {}}, "B": {"position": [1, 0, 0], "BoxCollider": {}}}})");
    const auto ear = Listen(body->GetSceneObject());

    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    // Sleep must come within a second of the first hit.
    ASSERT_TRUE(RunUntil([&] { return body->IsSleeping(); }, 1));
    EXPECT_NEAR(body->Position().y, 0.5f, 0.02f);
    // The boxes' undersides start at height 1, so the body lands at sqrt(2 * 9.81), about 4.4, and
    // mass 2 makes that an impulse of about 8.9.
    EXPECT_NEAR(ear->impulse.y, 2 * std::sqrt(2 * 9.81f), 1.0f);
    // Two lines for one landing, as each of the two child boxes has its own contact with the
    // sheet.
    EXPECT_THAT(heard, testing::ElementsAre(testing::EndsWith("hit sheet"), testing::EndsWith("hit sheet")));

    for (Vector3& corner : sheet->GetMesh()->Edit().positions) corner.y = -2;
    // Setting the same mesh again makes the collider take up the edited corners. The sleeping body
    // must then wake and drop to the new surface, 0.5 above -2.
    sheet->SetMesh(sheet->GetMesh());
    RunFor(2);
    EXPECT_NEAR(body->Position().y, -1.5f, 0.02f);
}

// Bodies that may touch rest only all together. One that passes through another on a layer it doesn't meet keeps
// nothing awake but itself.
TEST_F(Physics3DTest, ABodyComesToRestWhileAnotherMovesThroughItOnALayerItDoesNotMeet) {
    // Each layer still meets the floor's layer 0. Only layers 3 and 4 are kept apart.
    PhysicsLayers::SetMeeting(3, 4, false);
    Floor();
    const auto resting =
        Spawn<RigidBody>(R"({"layer": 3, "position": [0, 0.5, 0], "RigidBody": {}, "BoxCollider": {}})");
    const auto moving = Spawn<RigidBody>(R"({"layer": 4, "position": [0, 0.6, 0], "BoxCollider": {},
                                             "RigidBody": {"useGravity": false}})");
    for (int step = 0; step < 300 && !resting->IsSleeping(); ++step) {
        // A velocity set anew before each step keeps this body awake. It swings about 0.2 to
        // either side, so it stays inside the resting box throughout.
        moving->SetVelocity({std::cos(0.1f * static_cast<float>(step)), 0, 0});
        Steps(1);
    }
    EXPECT_TRUE(resting->IsSleeping());
    EXPECT_NEAR(resting->Position().y, 0.5f, 0.02f);
}

TEST_F(Physics3DTest, ForcesRespectMassConstraintsAndTheKinematicSwitch) {
    const auto body = Spawn<RigidBody>(R"({"SphereCollider": {"isTrigger": true},
        "RigidBody": {"mass": 2, "isKinematic": true, "constraints": ["FreezePositionY", "FreezeRotationX"]}})");
    body->AddForce({9, 9, 9}, ForceMode::Impulse);
    Steps(3);
    // Impulses given while the body is kinematic are lost, not saved up for when it is switched
    // back.
    EXPECT_EQ(body->Position(), Vector3());

    body->SetKinematic(false);
    body->AddForce({0, 4, -3}, ForceMode::Impulse);
    // A plain force acts for one step: 100 * 0.02 / 2 adds 1 unit a second in x. The impulse adds
    // -3 / 2 in z, and its y part is lost to the frozen axis, which gives (1, 0, -1.5) after a
    // second.
    body->AddForce({100, 0, 0});
    body->AddTorque({50, 50, 0});
    Steps(50);
    EXPECT_LT(Vector3::Distance(body->Position(), {1, 0, -1.5f}), 1e-3f);
    // The same torque was applied about x and y, and just the axis that isn't frozen turns.
    EXPECT_EQ(body->AngularVelocity().x, 0);
    EXPECT_GT(body->AngularVelocity().y, 0.4f);
}

TEST_F(Physics3DTest, MovedBodiesAreDrawnAtAnEvenPaceAndJumpsAreNotSmoothed) {
    const auto body = Spawn<RigidBody>(R"({"RigidBody": {"isKinematic": true}})");
    // Moves the body 10 units a second, in the phase that runs with the physics steps and not with
    // the frames.
    World::On(FramePhase::PhysicsScripts, Bind(body, [body] {
                  body->MovePosition(body->GetTransform().Position() + Vector3(0, 0, 10 * Time::Delta()));
              }));
    // The first frame time is shorter than a physics step of 0.02 and the second is longer, so
    // some frames contain no step and others two or more. The drawn position must still advance by
    // 10 * frameTime each frame, about 0.07 and 0.42.
    for (const float frameTime : {1 / 144.0f, 1 / 24.0f}) {
        // Lets the pace settle after the change of frame time before anything is measured.
        Step(10, frameTime);
        for (int i = 0; i < 20; ++i) {
            const float before = body->GetTransform().Position().z;
            Step(1, frameTime);
            EXPECT_NEAR(body->GetTransform().Position().z - before, 10 * frameTime, 1e-3f);
        }
    }
    body->GetTransform().SetPosition({0, 0, -50});
    Step(1, 1e-4f);
    // A smoothed jump would be drawn somewhere on the way to -50. The tolerance leaves room for
    // one step of the ongoing motion, 10 * 0.02.
    EXPECT_NEAR(body->GetTransform().Position().z, -50, 0.2f);
}

TEST_F(Physics3DTest, AFixedJointCarriesItsBodysWeightAndBreaksUnderMore) {
    const auto hook = Spawn(R"({"RigidBody": {"isKinematic": true}, "BoxCollider": {}, "children": {"Load": {
        "position": [0, -0.5, 0], "RigidBody": {"mass": 2}, "BoxCollider": {},
        "FixedJoint": {"connectedBody": "#", "breakForce": 100}}}})");
    const auto joint = hook->GetComponentInChildren<FixedJoint>();
    const auto load = joint->GetComponent<RigidBody>();
    Listen(load->GetSceneObject());
    Steps(20);
    EXPECT_NEAR(load->Position().y, -0.5f, 0.01f);
    // At rest the joint carries the load's weight, 19.62, well below its limit of 100.
    EXPECT_NEAR(joint->CurrentForce().Magnitude(), 2 * 9.81f, 0.1f);

    // Together with the weight this pulls with about 220, so a single step is enough to break the
    // joint and remove it.
    load->AddForce({0, -200, 0});
    Steps(1);
    EXPECT_FALSE(joint);
    EXPECT_THAT(heard, testing::ElementsAre("Load lost a joint"));
}

TEST_F(Physics3DTest, QueriesFilterSortAndSeeTransformsMovedSinceTheStep) {
    const auto far = Spawn<Collider>(R"({"position": [0, 0, 9], "BoxCollider": {}})");
    const auto trigger = Spawn<Collider>(R"({"position": [0, 0, 3], "SphereCollider": {"isTrigger": true}})");
    const auto near = Spawn<Collider>(R"({"position": [7, 0, 0], "layer": 4, "scale": 2, "CapsuleCollider": {}})");
    const auto around = Spawn<Collider>(R"({"BoxCollider": {}})");
    Steps(1);
    // Moved after the step with no other step following, so the queries below have to pick up the
    // new place themselves.
    near->GetTransform().SetPosition({0, 0, 6});

    const Ray ray({}, Vector3::Forward());
    // Three colliders lie ahead on the ray but there is room for two, so the farthest is left out.
    // The box around the ray's start isn't reported.
    std::array<RayHit, 2> hits;
    ASSERT_EQ(Physics3D::RaycastAll(ray, Math::Infinity, hits), 2);
    EXPECT_EQ(hits[0].collider, trigger);
    // The capsule's radius of 0.5 is doubled by the scale, which puts its front at 6 - 1 = 5.
    EXPECT_NEAR(hits[1].distance, 5, 1e-3f);
    EXPECT_NEAR(hits[1].normal.z, -1, 1e-3f);
    // The mask leaves out the capsule on layer 4 and the options leave out the trigger, so the ray
    // reaches the box behind them.
    EXPECT_EQ(Physics3D::Raycast(ray, 20, {.layerMask = 1, .triggers = false}).value().collider, far);
    // The nearest surface ahead is the trigger's, at 2.5, just out of reach.
    EXPECT_FALSE(Physics3D::Raycast(ray, 2));
    near->GetSceneObject().SetLayer(0);
    // A change of layer also counts at once, without a step.
    EXPECT_EQ(Physics3D::Raycast(ray, 20, {.layerMask = 1, .triggers = false}).value().collider, near);
    EXPECT_FALSE(Physics3D::Raycast(ray, 20, {.layerMask = LayerBit(4), .triggers = false}));
    near->GetSceneObject().SetLayer(4);

    std::array<Ref<Collider>, 4> found;
    // The sphere covers z 0.4 to 5.6, enough to reach the capsule's front at 5 and the near box's
    // face at 0.5. Slots beyond the count stay null.
    EXPECT_EQ(Physics3D::OverlapSphere({0, 0, 3}, 2.6f, found, {.triggers = false}), 2);
    EXPECT_THAT(found, testing::ElementsAre(near, around, Ref<Collider>(), Ref<Collider>()));

    EXPECT_LT(Vector3::Distance(far->ClosestPoint({0.2f, 5, 9}), {0.2f, 0.5f, 9}), 1e-3f);
    // A point inside the collider is its own closest point.
    EXPECT_EQ(far->ClosestPoint({0.2f, 0, 9}), Vector3(0.2f, 0, 9));
}

TEST_F(Physics3DTest, AQuerySeesWhatMovedItsParentResizedItOrSwitchedItOff) {
    const auto parent = Spawn(R"({"children": {"Box": {"position": [0, 0, 5], "BoxCollider": {}}}})");
    const Ref<BoxCollider> box = parent->GetComponentInChildren<BoxCollider>();
    const Ray ray({}, Vector3::Forward());
    Steps(1);
    ASSERT_NEAR(Physics3D::Raycast(ray).value().distance, 4.5f, 1e-3f);

    parent->GetTransform().SetPosition({0, 0, 2});
    // The parent's 2 and the child's 5 put the box's centre at 7, and its face at 6.5. Growing it
    // to a depth of 3 brings the face to 7 - 1.5 = 5.5.
    EXPECT_NEAR(Physics3D::Raycast(ray).value().distance, 6.5f, 1e-3f);
    box->SetSize({1, 1, 3});
    EXPECT_NEAR(Physics3D::Raycast(ray).value().distance, 5.5f, 1e-3f);
    parent->SetActive(false);
    EXPECT_FALSE(Physics3D::Raycast(ray));
    parent->SetActive(true);
    // The box comes back with its new size and place, still without a step.
    EXPECT_NEAR(Physics3D::Raycast(ray).value().distance, 5.5f, 1e-3f);
    box->SetEnabled(false);
    Steps(1);
    EXPECT_FALSE(Physics3D::Raycast(ray));
}

TEST_F(Physics3DTest, TrianglesOfEveryShapeFaceOutward) {
    for (const char* shape : {"BoxCollider", "SphereCollider", "CapsuleCollider"}) {
        const auto collider =
            Spawn<Collider>(fmt::format(R"({{"position": [5, 0, 0], "rotation": [10, 20, 30], "{}": {{}}}})", shape));
        std::vector<Vector3> corners;
        collider->AppendTriangles(corners);
        // At least twelve triangles, which is what a box needs.
        ASSERT_GE(corners.size(), 36u);
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vector3 facing = Vector3::Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            // In a convex shape, any triangle facing outward points away from the centre. The
            // small negative bound lets slivers with almost no area pass.
            EXPECT_GT(Vector3::Dot(facing, corners[i] - Vector3(5, 0, 0)), -1e-5f) << shape;
        }
    }
}

TEST_F(Physics3DTest, TheCapsuleRunsOverSeamsWithoutDriftOrJitter) {
    // Boxes cover 5 units either side of each multiple of 20 and sheets fill the spaces between,
    // so the ground runs level from -5 to 195, changing between box and mesh every 10 units.
    for (float z = 0; z < 200; z += 20) {
        Spawn(R"({"BoxCollider": {"size": [10, 1, 10]}})", {.position = Vector3(0, -0.5f, z)});
        Sheet({{-5, 0, z + 5}, {-5, 0, z + 15}, {5, 0, z + 15}, {5, 0, z + 5}});
    }
    const auto walker = Walker({1, 0, 0});
    for (int i = 0; i < 900; ++i) {
        Step();
        // Moves 0.2 a frame, 180 units in all, which crosses 18 seams and ends before the ground
        // does.
        walker->Move({0, 0, 12 * FrameTime});
        ASSERT_TRUE(walker->IsGrounded()) << i;
        ASSERT_LT(Vector3::Distance(walker->Velocity(), {0, 0, 12}), 0.08f) << i;
    }
    // Any sideways push at a seam would add up here.
    EXPECT_NEAR(walker->GetTransform().Position().x, 1, 1e-4f);
    // The capsule hovers its skin width above the ground.
    EXPECT_NEAR(walker->GetTransform().Position().y, walker->skinWidth, 2e-3f);
}

TEST_F(Physics3DTest, TheCapsuleClimbsRampsAndLowStepsButSlidesAlongAnythingElse) {
    struct Case {
        const char* obstacle;
        bool climbs;
    };
    Floor();
    // The blocks are centred at height 0, so their tops are at half their height: 0.25 can be
    // climbed, 0.45 and 4.5 can't. Their front faces are at z 2. The ramps rise towards +z, and 30
    // degrees is walkable while 60 is not.
    for (const auto& [obstacle, climbs] : {
             Case{R"("position": [0, 0, 7], "BoxCollider": {"size": [20, 0.5, 10]})", true},
             Case{R"("position": [0, 0, 7], "BoxCollider": {"size": [20, 0.9, 10]})", false},
             Case{R"("position": [0, 0, 7], "BoxCollider": {"size": [20, 9, 10]})", false},
             Case{R"("position": [0, 0, 2], "rotation": [-30, 0, 0], "BoxCollider": {"size": [20, 0.1, 20]})", true},
             Case{R"("position": [0, 0, 2], "rotation": [-60, 0, 0], "BoxCollider": {"size": [20, 0.1, 20]})", false},
         }) {
        SCOPED_TRACE(obstacle);
        const auto object = Spawn(fmt::format("{{{}}}", obstacle));
        const auto walker = Walker({0, 1, 0});
        // Two seconds at (1, 0, 3) should lead to x 2 and z 6. A blocked capsule loses its z
        // motion in front of the obstacle but must keep all of its x motion.
        const Vector3 end = Walk(walker, {1, 0, 3}, 120);
        EXPECT_TRUE(walker->IsGrounded());
        EXPECT_NEAR(end.x, 2, 0.02f);
        EXPECT_NEAR(end.z, climbs ? 6 : 1.55f, 0.15f);
        EXPECT_EQ(end.y > 0.2f, climbs) << end.y;
        // The obstacle and the walker go after each case, while the floor stays for all of them.
        DestroyImmediately(object);
        DestroyImmediately(walker->GetSceneObject());
    }
}

TEST_F(Physics3DTest, TheCapsulesVelocitySurvivesAPauseButNotAFrameWithoutASimpleMove) {
    Floor();
    const auto walker = Walker();
    Walk(walker, {2, 0, 0}, 3);
    // Closes the frame of the last SimpleMove, so the velocity still stands. The next Step ends a
    // frame that had no such call, and the velocity drops to zero.
    Step();
    EXPECT_NEAR(walker->Velocity().x, 2, 1e-3f);
    Step();
    EXPECT_EQ(walker->Velocity(), Vector3());

    walker->Move({0, 5 * FrameTime, 0});
    EXPECT_FALSE(walker->IsGrounded());
    // With time stopped, a velocity can't be worked out from distance over time. The empty move
    // must leave the upward 5 from before the pause as it was.
    Time::SetScale(0);
    Step(3);
    walker->Move({});
    EXPECT_NEAR(walker->Velocity().y, 5, 1e-3f);
}

}  // namespace
}  // namespace Korvel::Testing
