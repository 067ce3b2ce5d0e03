/*
 * Checks a side-view camera rig: which settings it uses, how it moves to its target, and how level
 * areas and shakes act on it. Settings sit in a priority list, and the rig is enabled only while
 * it has some. Each frame it moves towards the target; an area adds its own settings while the
 * target is inside, and a shake moves the lens below the rig and not the rig itself. Areas and
 * shakes are placed by playing a level, so the rig has to be spawned first.
 */
#include "kits/platformer/camera/side_2d_camera.h"

#include "allocations/count_allocations.h"
#include "kits/platformer/camera/camera_2d_component.h"
#include "kits/register_types.h"
#include "support/level_test.h"

namespace Korvel::Platformer {
namespace {

class Side2DCameraTest : public Testing::LevelTest {
protected:
    Side2DCameraTest() : LevelTest(RegisterKitTypes) {}

    /// The rig, with the main camera below it.
    Side2DCamera& SpawnRig() {
        return *Spawn<Side2DCamera>(R"({"Side2DCamera": {}, "children": {"Lens": {"Camera": {}}}})");
    }
    void StepPhysics(int steps) { Step(steps, Time::FixedDelta()); }
};

using Settings = std::shared_ptr<Side2DCameraData>;

TEST(Side2DCameraPriorityTest, TheHighestIsSelectedAndTheFirstOfEquals) {
    Side2DCamera::PriorityList<int> list;
    // An empty list answers with the type's default value, 0 for int, so a test can't use 0 as an
    // item.
    EXPECT_EQ(list.Selected(), 0);
    list.Add(1, 5);
    list.Add(2, 5);
    list.Add(3, 2);
    EXPECT_EQ(list.Selected(), 1);
    // With the first of the equals gone, 2 moves up. The 3 stays behind with its lower priority.
    list.Remove(1);
    EXPECT_EQ(list.Selected(), 2);
    list.Add(3, 9);  // Again with another priority: it moves.
    EXPECT_EQ(list.Selected(), 3);
    // Adding 3 again replaced its old entry, so only 2 and 3 are left.
    EXPECT_EQ(list.Count(), 2);
    list.Clear();
    EXPECT_EQ(list.Selected(), 0);
}

TEST(Side2DCameraRotationTest, ApproachRotationTurnsPartWayAlongTheShortestArc) {
    struct Case {
        Vector3 target, current;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 10}},      // from above the target
        {{0, 0, 0}, {0, 0, -10}},     // from below it
        {{0, 0, 170}, {0, 0, -170}},  // the short way runs through 180
        {{20, 30, 0}, {10, 40, 5}},   // on every axis at once
    };
    for (const Case& c : cases) {
        // From 170 to -170 the short way is 20 degrees and the long one 340, so plain
        // interpolation of the angles would go the wrong way round.
        const Quaternion target = Quaternion::Euler(c.target), current = Quaternion::Euler(c.current);
        const Quaternion turned = Side2DCamera::ApproachRotation(target, current, 10, current, 1.0f / 60);
        const float before = Quaternion::Angle(current, target);
        const float left = Quaternion::Angle(turned, target);
        EXPECT_LT(left, before) << c.current.z;
        // The part turned and the part left add up to the whole only if the result lies on the
        // shortest arc; a detour would make the sum larger.
        EXPECT_NEAR(Quaternion::Angle(turned, current) + left, before, 0.5f) << c.current.z;
    }
}

TEST_F(Side2DCameraTest, TheRigFollowsItsTargetWithoutOvershootAndRestsAtAZeroFrameTime) {
    Side2DCamera& rig = SpawnRig();
    EXPECT_FALSE(rig.Enabled()) << "Without settings it is off.";
    const auto settings = std::make_shared<Side2DCameraData>();
    settings->movementRate = {1, 1};
    // These first settings check that setting data replaces what was added before: removing the
    // second ones below leaves the rig with none, and it turns off.
    rig.AddData(std::make_shared<Side2DCameraData>(), 0);
    rig.SetData(settings);
    EXPECT_EQ(rig.Data(), settings);
    EXPECT_TRUE(rig.Enabled());

    rig.SetTargetPosition({6, 1, 0});
    float lastX = rig.GetTransform().Position().x;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        const float x = rig.GetTransform().Position().x;
        // The target lies to the right, so a step back to the left would mean that the rig had
        // overshot and was returning.
        ASSERT_GE(x, lastX - 1e-4f);
        lastX = x;
    }
    const Vector3 rested = rig.GetTransform().Position();
    EXPECT_NEAR(rested.z, -15, 1e-3f);
    // The rig may rest short of the target's x, but not beyond it.
    EXPECT_GT(rested.x, 4);
    EXPECT_LE(rested.x, 6 + 1e-3f);
    EXPECT_NEAR(rested.y, 1, 0.05f) << "A point in the air is framed at the centre.";

    rig.SetTargetPosition({-20, 1, 0});
    // A frame of no length must leave the position exactly as it was, although the target has just
    // jumped far away.
    Step(1, 0);
    EXPECT_EQ(rig.GetTransform().Position(), rested);

    rig.RemoveData(settings);
    EXPECT_FALSE(rig.Enabled());
}

TEST_F(Side2DCameraTest, GoingToTheTargetAtOnceLandsInRealSpaceAndNeedsSettings) {
    Side2DCamera& rig = SpawnRig();
    rig.SetTargetPosition({3, 2, 0});
    const Vector3 before = rig.GetTransform().Position();
    // Without settings there is no framing to go to, so the call changes nothing.
    rig.GoTargetImmediate();
    EXPECT_EQ(rig.GetTransform().Position(), before);

    rig.SetData(std::make_shared<Side2DCameraData>());
    rig.GoTargetImmediate();
    const Vector3 framed = rig.GetTransform().Position();
    EXPECT_NEAR(framed.x, 3, 1e-3f);
    // The depth is compared after conversion, since the settings' distance of -15 is in the rig's
    // abstract space.
    EXPECT_EQ(framed.z, rig.Abstract2Real({0, 0, -15}).z);
}

TEST_F(Side2DCameraTest, AnAreaTakesOverWhileTheTargetIsInsideAndKeepsTheFrameWithinItsLimits) {
    Side2DCamera& rig = SpawnRig();
    const Ref<Transform> target = Spawn(R"({})", {.position = Vector3(0, 0, 0)})->GetTransform();
    rig.SetTarget(target);
    // The area covers x from 20 to 30. Its limit of 2 counts from its own position, so the frame's
    // right edge has to stop at x = 22.
    Play(R"({"area": {"type": "Camera2DComponent", "position": [20, 0, 0], "priority": 3, "xMax": 2,
                      "shape": {"shape": "Rectangle", "points": [[0, 0], [10, 10]]}}})");
    auto& area = Placed<Camera2DData>();
    ASSERT_EQ(area.Camera(), Ref<Side2DCamera>(rig));
    StepPhysics(3);
    EXPECT_FALSE(area.IsActive());
    // Counted while the area is idle, as a baseline for the count with the area framing.
    const int idleAllocations = Testing::CountAllocations([&] { RunFor(0.1f); });

    target->SetPosition({21, 1, 0});
    // The area notices its target during physics steps, so moving the target isn't enough.
    StepPhysics(3);
    ASSERT_TRUE(area.IsActive());
    EXPECT_EQ(rig.Data(), area.SettingsInUse());
    RunFor(4);
    const Bounds frame = rig.CurrentFrame();
    EXPECT_NEAR(frame.Max().x, 22, 0.05f) << "The frame's edge stays at the area's limit.";
    EXPECT_LE(Testing::CountAllocations([&] { RunFor(0.1f); }), idleAllocations) << "Framing allocates nothing.";

    target->SetPosition({0, 0, 0});
    StepPhysics(3);
    EXPECT_FALSE(area.IsActive());
    // The area's settings were the only ones, so the rig turns off when they go.
    EXPECT_FALSE(rig.Enabled());

    // Forced, it stays on with the target away; a new priority waits for the next activation.
    Send(area, Camera2DBaseData::SetPriority, 7.9f);
    Send(area, Camera2DBaseData::Force);
    EXPECT_TRUE(area.IsActive());
}

TEST_F(Side2DCameraTest, AShakeMovesTheLensAndOneOfNoLengthEndsAtOnce) {
    Side2DCamera& rig = SpawnRig();
    rig.SetData(std::make_shared<Side2DCameraData>());
    // Placed objects are numbered in the order of this text: the shake is 0 and the blip 1.
    Play(R"({"shake": {"type": "Camera2DShake", "time": 0.5, "frequency": 2},
             "blip": {"type": "Camera2DShake", "time": 0}})");
    auto& shake = Placed<Camera2DShakeData>(0);
    auto& blip = Placed<Camera2DShakeData>(1);
    const Ref<ISide2DCameraModifier> blipModifier(&blip);
    Send(blip, 0);
    Step();
    // A shake of zero length has to leave the rig within a frame, without ever dividing its time
    // by that length into a lasting offset.
    EXPECT_FALSE(rig.Modifiers().Contains(blipModifier));
    EXPECT_EQ(rig.camera->GetTransform().LocalPosition(), Vector3());

    Send(shake, 0);
    // The lens is off its place 0.1 s into a shake of 0.5 s. Another 0.5 s takes it past the end,
    // where the offset must be exactly zero again.
    RunFor(0.1f);
    EXPECT_GT(rig.camera->GetTransform().LocalPosition().x, 0.1f);
    RunFor(0.5f);
    EXPECT_EQ(rig.camera->GetTransform().LocalPosition(), Vector3());
}

TEST_F(Side2DCameraTest, WithoutAMainCameraAreasAndShakesStayInert) {
    // No rig is spawned here, so the level finds no main camera and reports it when it starts.
    Play(R"({"area": {"type": "Camera2DComponent", "shape": {"shape": "Rectangle", "points": [[0, 0], [4, 4]]}},
             "shake": {"type": "Camera2DShake", "time": 1}})");
    EXPECT_THAT(TakeErrors(), ::testing::Contains(::testing::HasSubstr("There is no Main Camera!")));
    // Both are triggered all the same. Nothing is expected afterwards but that the calls and the
    // next frame run through.
    Send(Placed<Camera2DData>(), Camera2DBaseData::Force);
    Send(Placed<Camera2DShakeData>(), 0);
    Step();
    TakeErrors();
}

}  // namespace
}  // namespace Korvel::Platformer
