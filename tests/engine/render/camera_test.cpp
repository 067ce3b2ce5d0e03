/*
 * Checks a camera's mappings between world, viewport and screen against one another. The tests
 * spawn cameras from JSON text into a test world and resize the screen, which all cameras share
 * and whose size takes part in the mappings. Results are compared either between two ways through
 * one camera, or between cameras that differ in a setting or in when they were first asked. The
 * choice of the main camera is checked apart from that, by priority, age and target.
 */
#include "engine/render/camera.h"

#include <ranges>

#include "engine/core/screen.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using CameraTest = Testing::WorldTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheProjectionAgree) {
    // Bare keys without braces, since the format string below puts them inside the Camera object.
    // Both kinds of projection are tried on a tall and on a wide screen.
    const std::tuple<int, int, const char*> lenses[] = {
        {540, 960, R"("fieldOfView": 40)"},
        {540, 960, R"("orthographic": true, "designAspect": 1)"},
        {1280, 720, R"("fieldOfView": 40, "wideZoom": 0.5, "wideAnchor": 0.8)"},
        {1280, 720, R"("orthographic": true, "wideZoom": 1, "wideAnchor": 0.2)"},
    };
    for (const auto& [width, height, lens] : lenses) {
        SCOPED_TRACE(lens);
        Screen::Resize(width, height);
        const auto camera = Spawn<Camera>(
            fmt::format(R"({{"position": [1, 5, -8], "rotation": [25, 10, 0], "scale": 3, "Camera": {{{}}}}})", lens));
        const Vector3 point{3, 1, 2};

        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        // Clip coordinates run from -1 to 1, so adding one and multiplying by half the size gives
        // pixels: the middle, 0, falls at x = 270 on a screen 540 wide.
        const Vector2 projected =
            (camera->WorldToClip().MultiplyPoint(point).XY() + Vector2::One()) * Screen::Size() / 2;
        const Ray ray = camera->ScreenPointToRay(onScreen.XY());

        EXPECT_LT(Vector2::Distance(onScreen.XY(), projected), 0.01f);
        EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(onScreen), point), 0.001f);
        // Measured from the ray's own origin, which need not be the camera's position. It holds
        // only if the direction has unit length and the ray runs through the point.
        EXPECT_LT(Vector3::Distance(ray.GetPoint(Vector3::Distance(ray.origin, point)), point), 0.001f);
        // The point lies about 11 units behind the camera; the sign of z is what tells it from one
        // in front.
        EXPECT_LT(camera->WorldToViewportPoint({0, 5, -20}).z, 0);
    }
}

TEST_F(CameraTest, DesignAspectKeepsTheWidthOnTallScreensAndTheHeightOnWideOnes) {
    const auto camera = Spawn<Camera>(R"({"Camera": {"designAspect": 0.5625}})");
    const Vector3 point{2, 3, 10};
    // Taken at the size that the world starts with. That has to have the design aspect, 0.5625, or
    // x could not match on a narrower screen and y on a wider one.
    const Vector3 asDesigned = camera->WorldToViewportPoint(point);

    Screen::Resize(450, 1050);
    EXPECT_NEAR(camera->WorldToViewportPoint(point).x, asDesigned.x, 1e-5f);
    Screen::Resize(1280, 720);
    EXPECT_NEAR(camera->WorldToViewportPoint(point).y, asDesigned.y, 1e-5f);
}

TEST_F(CameraTest, AWidePictureComesNearerAboutItsAnchor) {
    // Left without its closing braces, so that each camera below can add keys of its own before it
    // closes them.
    const std::string lens = R"({"rotation": [20, 0, 0], "Camera": {"designAspect": 0.5625)";
    const auto plain = Spawn<Camera>(lens + "}}");
    const auto zooming = Spawn<Camera>(lens + R"(, "wideZoom": 0.5, "wideAnchor": 0.75}})");
    const Vector3 point{2, 3, 10};

    // A picture taller than wide shows just what it would without.
    for (const auto& [width, height] : {std::pair(540, 960), {720, 960}, {800, 800}}) {
        Screen::Resize(width, height);
        EXPECT_LT(Vector3::Distance(zooming->WorldToViewportPoint(point), plain->WorldToViewportPoint(point)), 1e-5f);
    }

    // A 16:9 one comes 4/3 times nearer: the anchor stays, and all else moves away from it.
    Screen::Resize(1280, 720);
    const Vector2 anchor{0.5f, 0.75f};
    const Vector2 shown = zooming->WorldToViewportPoint(point).XY();
    const Vector2 full = plain->WorldToViewportPoint(point).XY();
    // 4/3 is 16/9 to the power of 0.5, the wideZoom. An offset of 0.3 from the anchor in the plain
    // picture thus becomes 0.4.
    EXPECT_LT(Vector2::Distance(shown - anchor, (full - anchor) * (4.0f / 3.0f)), 1e-4f);
    const Vector3 onAnchor = plain->ViewportToWorldPoint(Vector3(anchor, 10));
    EXPECT_LT(Vector2::Distance(zooming->WorldToViewportPoint(onAnchor).XY(), anchor), 1e-5f);
    // Coming nearer means showing less: at depth 10 the zoomed view is 3/4 as high as the plain
    // one.
    EXPECT_NEAR(zooming->HalfSizeAt(10).y * 4 / 3, plain->HalfSizeAt(10).y, 1e-4f);
}

// A camera keeps what it maps points with, so each thing that it is made from must show in the next point it maps: a
// camera asked before the change answers as one asked only after it.
TEST_F(CameraTest, MappedPointsFollowEachChangeOfTheCameraAndTheScreen) {
    // The changes set fixed values rather than add to old ones. Both cameras get each change, so
    // the shared parent and the screen are set twice, and the second time must alter nothing.
    const std::pair<const char*, void (*)(Camera&)> changes[] = {
        {"moved", [](Camera& camera) { camera.GetTransform().SetPosition(Vector3(1, 2, -3)); }},
        {"turned", [](Camera& camera) { camera.GetTransform().SetRotation(Quaternion::Euler(10, 30, 0)); }},
        {"carried", [](Camera& camera) { camera.GetTransform().Parent()->SetPosition(Vector3(0, 4, 0)); }},
        {"resized", [](Camera&) { Screen::Resize(1280, 720); }},
        {"zoomed", [](Camera& camera) { camera.fieldOfView = 30; }},
        {"framed wide", [](Camera& camera) { camera.designAspect = 1.5f; }},
        {"nearer when wide", [](Camera& camera) { camera.wideZoom = 0.5f; }},
    };
    for (const auto& [change, apply] : changes) {
        SCOPED_TRACE(change);
        // Undoes the resize of an earlier round. The size is wider than high, as wideZoom has no
        // effect otherwise.
        Screen::Resize(1000, 800);
        const auto rig = Spawn("{}");
        const std::string lens = R"({"position": [0, 1, -10], "Camera": {"designAspect": 0.5625}})";
        const auto asked = Spawn<Camera>(lens, {.parent = &rig->GetTransform()});
        const auto fresh = Spawn<Camera>(lens, {.parent = &rig->GetTransform()});
        const Vector3 point{2, 3, 10};
        // Only this camera maps a point before the change, so only it can hold on to something out
        // of date.
        const Vector3 before = asked->WorldToViewportPoint(point);

        apply(*asked);
        apply(*fresh);
        const Vector3 after = fresh->WorldToViewportPoint(point);
        // Guards the comparison below, which would pass for nothing if the change did not move the
        // point.
        EXPECT_NE(after, before);
        EXPECT_EQ(asked->WorldToViewportPoint(point), after);
        EXPECT_EQ(asked->ViewportToWorldPoint(after), fresh->ViewportToWorldPoint(after));
    }
}

TEST_F(CameraTest, TheMainCameraIsTheEarliestOfHighestPriorityThatDrawsToTheScreen) {
    EXPECT_FALSE(Camera::Main());
    // Has the highest priority of all, but draws to a texture and so must not be chosen.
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
