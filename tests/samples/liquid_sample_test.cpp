/*
 * Runs the liquid sample for three seconds on a compute device and checks that its particles have
 * stayed in the glass and sunk towards the bottom. The offscreen window comes first, then the
 * device, then the scene that needs it; the particles are read back once, at the end.
 */
#include <cmath>

#include "effects/liquid/liquid_simulation_component.h"
#include "engine/assets/scene_load.h"
#include "engine/core/world.h"
#include "host/gl/compute_device.h"
#include "host/window.h"
#include "level/player/level_player.h"
#include "samples/register_types.h"
#include "support/test_world.h"

namespace Korvel::Samples {
namespace {

/// Comes first among the fixture's bases, so that the context outlives everything the world holds on the device.
struct OffscreenContext {
    Host::Window window = Host::Window::Offscreen({8, 8});
};

/// The inside of the sample's glass, in the liquid's space.
constexpr float Left = -2, Right = 2, Bottom = -2;

class LiquidSampleTest : public OffscreenContext, public Testing::WorldTest {
protected:
    LiquidSampleTest() : WorldTest(RegisterSampleTypes) {
        // Provided before a test loads the scene, so that the liquid finds a device when the level
        // starts.
        World::Provide<IComputeDevice>(std::make_shared<Host::Gl::ComputeDevice>());
    }
};

TEST_F(LiquidSampleTest, TheLiquidFallsAndSettlesOnTheBottomOfItsGlass) {
    LoadScene("samples/liquid");
    const Ref<Core::LevelPlayer> player = Scene::FindComponent<Core::LevelPlayer>();
    ASSERT_TRUE(RunUntil([&] { return player->IsLevelStarted(); }, 5));
    Fx::LiquidSimulationData& liquid = *player->AllComponentsOfType<Fx::LiquidSimulationData>().at(0);
    ASSERT_TRUE(liquid.IsRunning());
    RunFor(3);

    auto& particles = liquid.shaderControl.particleManager._particles;
    // The simulation keeps its particles on the device, and the list read below holds their
    // positions once they are downloaded.
    particles.Download(0, liquid.ParticleCount());
    float sum = 0;
    for (int i = 0; i < liquid.ParticleCount(); ++i) {
        const Vector2 at = particles.list[i].position;
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << i;
        EXPECT_TRUE(at.x >= Left && at.x <= Right && at.y >= Bottom) << i << ": " << at.x << ", " << at.y;
        sum += at.y;
    }
    // Subtracting Bottom turns a position into a height: a mean y of -1.5 is 0.5 above the bottom,
    // which passes.
    const float meanHeight = sum / static_cast<float>(liquid.ParticleCount()) - Bottom;
    EXPECT_LT(meanHeight, 1) << "It started spread over the glass's middle, 2 above the bottom on average.";
}

}  // namespace
}  // namespace Korvel::Samples
