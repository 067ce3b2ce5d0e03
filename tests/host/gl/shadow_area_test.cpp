/*
 * Builds a world with a 40 degree camera and shadows, takes the first view of a frame, and checks
 * that the shadow area derived from it overlaps near bounds, leaves out far ones and covers less
 * than half of the shadow texels.
 */
#include "host/gl/shadow_area.h"

#include "engine/core/math/formatters.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "support/test_world.h"

namespace Korvel::Host::Gl {
namespace {

/// A camera at the origin that looks along +z, with shadows that reach 20 units.
class ShadowAreaTest : public Testing::WorldTest {
protected:
    ShadowAreaTest() {
        Spawn(R"({"Environment": {"atmosphere": {"shadowDistance": 20}}})");
        Spawn<Camera>(R"({"Camera": {"fieldOfView": 40, "farPlane": 500}})");
    }

    const RenderView& View() { return World::Get<Rendering>().BuildFrame().views.at(0); }
};

TEST_F(ShadowAreaTest, HoldsWhatShadowsReachAndNoMore) {
    const RenderView& view = View();
    ASSERT_TRUE(view.shadows);
    const ShadowArea area(view);

    struct Case {
        Vector3 center;
        bool overlaps;
    };
    // The box at z = 19 is still within the shadow distance of 20. The one at 60 is past it,
    // though well before the far plane at 500, and the one at -40 is behind the camera.
    for (const auto& [center, overlaps] :
         {Case{{0, 0, 5}, true}, Case{{0, 0, 19}, true}, Case{{0, 0, 60}, false}, Case{{0, 0, -40}, false}}) {
        EXPECT_EQ(area.Overlaps(Bounds{center, Vector3::One()}), overlaps) << fmt::format("{}", center);
    }

    const RectInt texels = area.Texels();
    EXPECT_GE(texels.x, 0);
    EXPECT_GE(texels.y, 0);
    EXPECT_LE(texels.XMax(), ShadowVolume::Resolution);
    EXPECT_LE(texels.YMax(), ShadowVolume::Resolution);
    EXPECT_LT(texels.width * texels.height, ShadowVolume::Resolution * ShadowVolume::Resolution / 2);
}

}  // namespace
}  // namespace Korvel::Host::Gl
