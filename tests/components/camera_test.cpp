/*
 * Plays small JSON levels holding camera components and checks which one drives the shared camera
 * and where it ends up. One camera is spawned before each test body, and the tests then read its
 * pose after stepping, or place it directly from framing results.
 */
#include "components/cameras/basic_camera_component.h"
#include "components/cameras/camera_framing.h"
#include "components/register_types.h"
#include "support/level_test.h"

namespace Korvel::Core::Components {
namespace {

class CameraComponentTest : public Testing::LevelTest {
protected:
    CameraComponentTest() : LevelTest(RegisterComponentTypes) {}

    Ref<Camera> view = Spawn<Camera>(R"({"Camera": {}})");
};

TEST_F(CameraComponentTest, TheHighestPriorityDrivesAndEqualsNeverDisplace) {
    Play(R"([{"type": "BasicCameraComponent", "priority": -1}, {"type": "BasicCameraComponent", "priority": 2},
             {"type": "BasicCameraComponent", "priority": 5}, {"type": "BasicCameraComponent", "priority": 5}])");
    const auto cameras = player->AllComponentsOfType<BasicCameraData>();
    CameraManager& manager = CameraManager::Get(*player);
    for (const auto& camera : cameras) camera->SetActive(true);
    for (const int expected : {2, 3, 1}) {
        // Camera 3 ties with 2 at priority 5 but was activated later, so 2 holds until it is
        // switched off; then 3 drives, then 1.
        ASSERT_EQ(manager.ActiveCamera(), cameras[expected]);
        cameras[expected]->SetActive(false);
    }
    // Camera 0 is still active here, yet its priority of -1 keeps it from driving.
    EXPECT_FALSE(manager.ActiveCamera());
    EXPECT_FALSE(manager.Deactivate(*cameras[1]));
}

TEST_F(CameraComponentTest, ItGlidesToTheWiredTargetWithoutOvershooting) {
    Play(R"({"eye": {"type": "BasicCameraComponent", "activateOnStart": true, "connections": "0 -> target.0",
                     "data": {"offset": {"position": [0, 0, -2]}}},
             "target": {"type": "PrefabSpawnerComponent", "res": {}, "position": [5, 0, 0], "rotation": [0, 90, 0]}})");
    float farthest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        farthest = std::max(farthest, view->GetTransform().Position().x);
    }
    // The target's 90 degree turn swings the offset (0, 0, -2) to (-2, 0, 0), so the camera rests
    // at x = 5 - 2 = 3. Tracking the maximum exposes an overshoot that the final position would
    // hide.
    EXPECT_NEAR(farthest, 3, 1e-4f);
    EXPECT_NEAR(view->GetTransform().Forward().x, 1, 1e-4f);
}

TEST_F(CameraComponentTest, FramedBoundsJustFitTheView) {
    const Quaternion rotation = Quaternion::Euler(0, 90, 0);
    RotationalBoundMerger merger;
    merger.Reset(rotation);
    merger.AddBounds({.center = {10, 0, 0}, .extents = {1, 1, 4}});
    const OffsetRatios margins{.right = 0.1f, .left = 0.1f};
    view->GetTransform().SetPose({margins.CalculateCameraPosition(*view, rotation, merger.CurrentBounds()), rotation});
    // Looking along +x, the camera has +z on its left, so the near corner (9, 0, 4) must land on
    // the left margin.
    EXPECT_NEAR(view->WorldToViewportPoint({9, 0, 4}).x, 0.1f, 1e-4f);
}

}  // namespace
}  // namespace Korvel::Core::Components
