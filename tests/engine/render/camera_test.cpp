#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using CameraTest = Testing::WorldTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheProjectionAgree) {
    for (const char* lens : {R"("fieldOfView": 40)", R"("orthographic": true, "designAspect": 1)"}) {
        SCOPED_TRACE(lens);
        const auto camera = Spawn<Camera>(
            fmt::format(R"({{"position": [1, 5, -8], "rotation": [25, 10, 0], "scale": 3, "Camera": {{{}}}}})", lens));
        const Vector3 point{3, 1, 2};

        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        const Vector2 projected =
            (camera->WorldToClip().MultiplyPoint(point).XY() + Vector2::One()) * Screen::Size() / 2;
        const Ray ray = camera->ScreenPointToRay(onScreen.XY());

        EXPECT_LT(Vector2::Distance(onScreen.XY(), projected), 0.01f);
        EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(onScreen), point), 0.001f);
        EXPECT_LT(Vector3::Distance(ray.GetPoint(Vector3::Distance(ray.origin, point)), point), 0.001f);
        EXPECT_LT(camera->WorldToViewportPoint({0, 5, -20}).z, 0);
    }
}

TEST_F(CameraTest, DesignAspectKeepsTheWidthOnTallScreensAndTheHeightOnWideOnes) {
    const auto camera = Spawn<Camera>(R"({"Camera": {"designAspect": 0.5625}})");
    const Vector3 point{2, 3, 10};
    const Vector3 asDesigned = camera->WorldToViewportPoint(point);

    Screen::Resize(450, 1050);
    EXPECT_NEAR(camera->WorldToViewportPoint(point).x, asDesigned.x, 1e-5f);
    Screen::Resize(1280, 720);
    EXPECT_NEAR(camera->WorldToViewportPoint(point).y, asDesigned.y, 1e-5f);
}

TEST_F(CameraTest, TheMainCameraIsTheEarliestOfHighestPriorityThatDrawsToTheScreen) {
    EXPECT_FALSE(Camera::Main());
    Spawn(R"({"Camera": {"priority": 9, "targetTexture": {"type": "RenderTexture", "size": [8, 8]}}})");
    const auto first = Spawn<Camera>(R"({"Camera": {}})");
    Spawn(R"({"Camera": {}})");
    const auto preferred = Spawn<Camera>(R"({"Camera": {"priority": 1}})");

    EXPECT_EQ(Camera::Main(), preferred);
    preferred->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
}

}  // namespace
}  // namespace Korvel
