/*
 * Checks two small components that set up the camera on their own object: one adapts the field of
 * view to the screen's shape in each frame, the other sets the sort mode once.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "foundation/utilities/camera_fov_manager.h"
#include "foundation/utilities/camera_sort_mode_setter.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

class CameraComponents : public Testing::WorldTest {
protected:
    // Declared before the camera because the camera's initializer uses it.
    SceneObject& object = SceneObject::Create("Camera");
    Camera& camera = object.AddComponent<Camera>();
};

TEST_F(CameraComponents, FieldOfViewFollowsTheScreensShape) {
    using enum CameraFovManager::Mode;
    CameraFovManager& manager = object.AddComponent<CameraFovManager>();
    manager.camera = camera;
    manager.widthHeightRate = 0.5f;
    const struct {
        CameraFovManager::Mode mode;
        int width;
        float degrees;
    } cases[] = {
        {FinInside, 2000, 60}, {FinInside, 500, 98.21f},          {FitOutside, 2000, 32.2f},
        {FitOutside, 500, 60}, {MatchWidthOrHeight, 500, 81.79f},
    };
    // The height stays 1000, so the widths give shapes of 2 and 0.5. Each result starts from 60
    // degrees, not from the row before. At 0.5 the tangent of the half angle doubles, giving
    // 98.21; matching at a rate of 0.5 multiplies it by 1.5, giving 81.79.
    for (const auto& [mode, width, degrees] : cases) {
        manager.mode = mode;
        Screen::Resize(width, 1000);
        Step();
        EXPECT_NEAR(camera.fieldOfView, degrees, 0.01f) << EnumName(mode) << " at " << width;
    }
}

TEST_F(CameraComponents, SortModeIsSetOnCreation) {
    object.AddComponent<CameraSortModeSetter>(
        [](auto& setter) { setter.transparencyMode = TransparencySortMode::Orthographic; });
    // No frame has run, so the mode must already have been applied during creation.
    EXPECT_TRUE(camera.SortsAlongForward());
}

}  // namespace
}  // namespace Korvel
