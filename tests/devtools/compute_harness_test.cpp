// Compute work on a real graphics device: the shader harness, and the liquid's own kernels. This is the test program
// that has both the host's device and the components that use it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devtools/harness/shader_test.h"
#include "devtools/register_types.h"
#include "effects/liquid/liquid_diagnostics.h"
#include "effects/liquid/liquid_simulation_component.h"
#include "engine/assets/scene_load.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "host/gl/compute_device.h"
#include "host/window.h"
#include "support/level_test.h"

namespace Korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Wraps shader source as a JSON asset. A newline becomes a backslash and an n, and quotes and
// backslashes get a backslash in front, since JSON strings cannot hold them raw; other characters
// pass unchanged. The doubled braces are literal ones for fmt::format.
std::string ShaderAsset(const std::string& source) {
    std::string escaped;
    for (const char c : source) {
        if (c == '\n') {
            escaped += "\\n";
        } else {
            if (c == '"' || c == '\\') escaped += '\\';
            escaped += c;
        }
    }
    return fmt::format(R"({{"type": "ComputeShader", "source": "{}"}})", escaped);
}

/// Comes first among the fixture's bases, so that the context outlives everything the world holds on the device.
struct OffscreenContext {
    Host::Window window = Host::Window::Offscreen({8, 8});
};

class OnDevice : public OffscreenContext, public Testing::LevelTest {
protected:
    // Both bases are complete when this body runs, so the window's context and the test world
    // exist before the device is made and handed to the world.
    OnDevice() : LevelTest(RegisterDevtoolsTypes) {
        World::Provide<IComputeDevice>(std::make_shared<Host::Gl::ComputeDevice>());
    }
};

TEST_F(OnDevice, TheShaderHarnessShowsWhatItsKernelDraws) {
    // Dividing by 15 makes red run from exactly 0 at x 0 to exactly 1 at x 15, the last column of
    // the 16 pixel texture. Groups of 8x8 mean that two of them are needed to cover 16x8, so the
    // right edge also checks the number of groups.
    Assets().AddText("gradient", ShaderAsset(R"(
#kernel CSMain 8 8
layout(rgba32f, binding = 0) uniform writeonly image2D Result;
void CSMain() { imageStore(Result, ivec2(gl_GlobalInvocationID.xy), vec4(float(gl_GlobalInvocationID.x) / 15.0, 0, 1, 1)); }
)"));
    const Ref<ShaderTest> harness = Spawn<ShaderTest>(
        R"({"MeshRenderer": {}, "ShaderTest": {"shader": "gradient", "textureSize": [16, 8], "renderer": "."}})");
    Step();

    const Texture& shown = *harness->GetComponent<MeshRenderer>()->GetMaterial()->texture;
    EXPECT_EQ(shown.Size(), Vector2Int(16, 8));
    EXPECT_EQ(shown.GetPixel(0, 3), Color(0, 0, 1, 1));
    EXPECT_EQ(shown.GetPixel(15, 3), Color(1, 0, 1, 1));
    EXPECT_EQ(harness->RenderTexture()->Format(), TextureFormat::RgbaFloat);
}

TEST_F(OnDevice, TheHarnessScenesKernelPaintsItsGradient) {
    const Ref<ShaderTest> harness = Spawn<ShaderTest>(R"({"MeshRenderer": {},
        "ShaderTest": {"shader": "samples/devtools/gradient", "textureSize": [64, 64], "renderer": "."}})");
    Step();

    const Texture& shown = *harness->GetComponent<MeshRenderer>()->GetMaterial()->texture;
    ASSERT_EQ(shown.Size(), Vector2Int(64, 64));
    // Three corners are enough to tell the axes apart: along x red rises while blue falls, and
    // along y green rises. A flipped or swapped axis would change at least one of them.
    EXPECT_EQ(shown.GetPixel(0, 0), Color(0, 0, 1, 1));
    EXPECT_EQ(shown.GetPixel(63, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(shown.GetPixel(0, 63), Color(0, 1, 1, 1));
}

// A shader that compiles but lacks the expected entry name leads to a logged error, not an
// exception, so the step itself goes through.
TEST_F(OnDevice, TheShaderHarnessWithoutItsKernelSaysSo) {
    Assets().AddText("other", ShaderAsset("#kernel Other 8 8\nvoid Other() {}\n"));
    Spawn<ShaderTest>(R"({"ShaderTest": {"shader": "other"}})");
    Step();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no kernel CSMain")));
}

TEST_F(OnDevice, TheLiquidFallsAndSettlesInsideItsWalls) {
    Play(R"({"water": {"type": "LiquidSimulationComponent", "shaderControl": {"shader": "effects/liquid.comp"},
        "simulationResolution": {"x": 64, "y": 64}, "initialParticleCount": 200,
        "walls": [{"points": [[-1.2, -1.2], [1.2, -1.2], [1.2, 1.2], [-1.2, 1.2]]}]}})");
    auto& liquid = Placed<Fx::LiquidSimulationData>();
    ASSERT_TRUE(liquid.IsRunning());
    Step(120);

    auto& particles = liquid.shaderControl.particleManager._particles;
    // The simulation moves the particles on the device. This copies them back into the list, which
    // the loop below reads.
    particles.Download(0, liquid.ParticleCount());
    // Both starting values lie outside the walls at 1.2, so the first particle replaces them.
    float lowest = 10, highest = -10;
    for (int i = 0; i < liquid.ParticleCount(); ++i) {
        const Vector2 at = particles.list[i].position;
        // std::min and std::max as called below would keep their old value when given a NaN, and a
        // broken height would go unnoticed without this check.
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << i;
        EXPECT_LE(std::abs(at.x), 1.2f) << i;
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
    }
    EXPECT_GE(lowest, -1.2f);
    EXPECT_LT(highest, 0.0f);  // Started up to 0.77 high; it has fallen to the floor.

    // The picture is checked as well as the positions, because the drawn texture comes from a
    // separate module. Row 6 of 64 is near the floor, so rows count upwards.
    const Texture& shown = *liquid._rendererModule._shownTexture;
    EXPECT_GT(shown.GetPixel(32, 6).a, 0.5f);   // Liquid near the floor,
    EXPECT_EQ(shown.GetPixel(32, 60).a, 0.0f);  // and none near the top.
}

TEST_F(OnDevice, TheLiquidsSortKernelSortsManyPairs) {
    Spawn<Fx::BitonicSortTester>(R"({"BitonicSortTester": {"shader": "effects/liquid.comp"}})");
    // The tester reports only through log messages, so it gets some frames to run, and the checks
    // then compare whole messages, including the space at the end of the second.
    RunFor(0.4f);

    EXPECT_THAT(Messages(), testing::Contains("is data sorted properly: -1"));
    EXPECT_THAT(Messages(), testing::Contains("backup count after remove sorted data: 0 "));
}

}  // namespace
}  // namespace Korvel
