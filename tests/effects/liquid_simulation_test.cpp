/*
 * Runs the liquid component against a compute device that keeps buffers in memory and logs
 * uniforms and dispatches, so the simulation's bookkeeping is tested without executing a shader. A
 * test starts a level holding one liquid, steps frames, and then compares the records with the
 * kernels, counts and buffer ranges it expects. Since no kernel really runs, results such as error
 * counts are planted in the buffers by hand. A second fixture at the end covers the sort tester
 * and the debug object, and provides no compute device.
 */
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "effects/liquid/liquid_diagnostics.h"
#include "effects/liquid/liquid_simulation_component.h"
#include "effects/register_types.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/scene/transform.h"
#include "support/level_test.h"

namespace Korvel::Fx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps buffers in memory and records what the component asks of the graphics device.
class RecordingDevice final : public IComputeDevice {
public:
    struct Buffer final : IComputeBuffer {
        // The bytes start at zero, as the vector value-initializes them.
        Buffer(std::size_t count, std::size_t stride) : count(count), stride(stride), bytes(count * stride) {}
        std::size_t Count() const override { return count; }
        std::size_t Stride() const override { return stride; }
        void Write(std::span<const std::byte> data, std::size_t offset) override {
            // An empty span may hold a null pointer, which memcpy must not be given even for zero
            // bytes; returning here also keeps empty uploads out of `writes`.
            if (data.empty()) return;
            std::memcpy(bytes.data() + offset, data.data(), data.size());
            // Offsets arrive in bytes and are recorded in elements: with a stride of 4, 8 bytes at
            // offset 16 become {4, 2}.
            writes.push_back({offset / stride, data.size() / stride});
        }
        void Read(std::span<std::byte> data, std::size_t offset) const override {
            if (!data.empty()) std::memcpy(data.data(), bytes.data() + offset, data.size());
        }
        std::size_t count, stride;
        std::vector<std::byte> bytes;
        std::vector<std::pair<std::size_t, std::size_t>> writes;  ///< First element and count.
    };
    struct Image final : IComputeTexture {
        explicit Image(Vector2Int size) : size(size) {}
        Vector2Int Size() const override { return size; }
        TextureFormat Format() const override { return TextureFormat::Rgba8; }
        // The pixels read back are a constant, whatever was dispatched before.
        void Read(std::span<std::uint8_t> bytes) const override { std::fill(bytes.begin(), bytes.end(), 7); }
        Vector2Int size;
    };
    struct Program final : IComputeProgram {
        // Finds kernels by their `#kernel name` lines, so a kernel's index is its place among
        // those lines in the source. Lines with fewer than two words fail the extraction and are
        // skipped.
        explicit Program(RecordingDevice& device, const std::string& source) : device(device) {
            std::istringstream lines(source);
            for (std::string line; std::getline(lines, line);) {
                std::istringstream words(line);
                std::string directive, name;
                if (words >> directive >> name && directive == "#kernel") kernels.push_back(name);
            }
        }
        // An unknown name gives -1, which SetBuffer reports as a test failure and Dispatch turns
        // into an exception through `at`.
        int FindKernel(std::string_view name) const override {
            const auto found = std::find(kernels.begin(), kernels.end(), name);
            return found == kernels.end() ? -1 : static_cast<int>(found - kernels.begin());
        }
        // Integers share one map with floats, so tests read both the same way and the last value
        // set under a name wins. Whole numbers up to 2^24 survive the conversion exactly.
        void SetInt(const std::string& name, int value) override { device.values[name] = static_cast<float>(value); }
        void SetFloat(const std::string& name, float value) override { device.values[name] = value; }
        void SetVector(const std::string& name, Vector4 value) override { device.vectors[name] = value; }
        // Only the fact that the matrix was set is kept, not its contents.
        void SetMatrix(const std::string& name, const Matrix4x4&) override { device.values[name] = 1; }
        void SetBuffer(int kernel, const std::string& name, std::shared_ptr<IComputeBuffer> buffer) override {
            EXPECT_GE(kernel, 0);
            // The cast holds because CreateBuffer makes nothing but `Buffer` objects. The map is
            // keyed by name alone, so kernels binding different buffers under one name overwrite
            // each other, and its entries keep their buffers alive.
            device.buffers[name] = std::static_pointer_cast<Buffer>(buffer);
        }
        void SetTexture(int, const std::string& name, std::shared_ptr<IComputeTexture>) override {
            device.textures.insert(name);
        }
        void Dispatch(int kernel, int x, int y, int) override {
            device.dispatches.push_back(fmt::format("{} {}x{}", kernels.at(kernel), x, y));
        }
        RecordingDevice& device;
        std::vector<std::string> kernels;
    };

    std::unique_ptr<IComputeProgram> CreateProgram(const std::string& source) override {
        // The program keeps a plain reference to this device and must not outlive it.
        return std::make_unique<Program>(*this, source);
    }
    std::shared_ptr<IComputeBuffer> CreateBuffer(std::size_t count, std::size_t stride) override {
        return std::make_shared<Buffer>(count, stride);
    }
    std::shared_ptr<IComputeTexture> CreateTexture(Vector2Int size, TextureFormat) override {
        return std::make_shared<Image>(size);
    }

    /// The dispatches recorded since the last call, without the steps of the sort.
    std::vector<std::string> TakeDispatches(int* sortSteps = nullptr) {
        std::vector<std::string> kept;
        int steps = 0;
        // The exchange empties the log before the loop, and the strings can be moved out because
        // the old list belongs to this loop alone.
        for (std::string& dispatch : std::exchange(dispatches, {})) {
            if (dispatch.starts_with("BitonicSortMerge")) {
                // The first merge stays in the list to mark where the sort falls among the
                // kernels, while `steps` counts it together with the rest.
                if (steps++ == 0) kept.push_back(dispatch);
            } else {
                kept.push_back(std::move(dispatch));
            }
        }
        if (sortSteps) *sortSteps = steps;
        return kept;
    }

    std::map<std::string, float> values;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, std::shared_ptr<Buffer>> buffers;
    std::set<std::string> textures;
    std::vector<std::string> dispatches;
};

class LiquidTest : public Testing::LevelTest {
protected:
    // `device` is declared below but initialized before this body, so the world receives a live
    // device ahead of any level.
    LiquidTest() : LevelTest(RegisterEffectTypes) { World::Provide<IComputeDevice>(device); }

    // Plays a level with one liquid and returns its data. Extra settings follow the shaderControl
    // entry directly, so a non-empty string has to begin with a comma.
    LiquidSimulationData& Start(std::string_view settings = "") {
        Play(fmt::format(R"({{"water": {{"type": "LiquidSimulationComponent",
            "shaderControl": {{"shader": "effects/liquid.comp"}}{}}}}})",
                         settings));
        return Placed<LiquidSimulationData>();
    }

    std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>();
};

TEST(LiquidCapacity, IsAPowerOfTwoFrom64Up) {
    // Spelling out the first pair lets the bare braces after it take the same type. The cases
    // cover the floor of 64, also for a negative count, a power of two that stays as it is, and
    // 65, which moves up to 128.
    for (const auto& [count, capacity] : {std::pair{0, 64}, {64, 64}, {65, 128}, {2048, 2048}, {-5, 64}}) {
        EXPECT_EQ(LiquidSimulationComponent::GetMinCapacityForCount(count), capacity) << count;
    }
}

TEST(LiquidWalls, EachOutlineClosesFromItsLastPoint) {
    const std::vector<Polygon> outlines{{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, {}, {{{5, 5}, {6, 5}}}};
    const std::vector<Line> lines = LiquidSimulationComponent::WallLines(outlines);

    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].p1, Vector3(0, 1, 0));
    EXPECT_EQ(lines[0].p2, Vector3(0, 0, 0));
    EXPECT_EQ(lines[1].p2, Vector3(1, 0, 0));
    EXPECT_EQ(lines[4].p1, Vector3(6, 5, 0));
}

TEST_F(LiquidTest, StartsWithItsBuffersTexturesAndQuad) {
    const LiquidSimulationData& liquid = Start(R"(, "walls": [{"points": [[0, 0], [1, 0], [1, 1]]}])");

    EXPECT_TRUE(liquid.IsRunning());
    EXPECT_EQ(liquid.ParticleCount(), 256);
    EXPECT_EQ(device->buffers.at("HashMap")->Count(), 4096u);
    EXPECT_EQ(device->buffers.at("Sorted")->Count(), 2048u);
    // A single upload fills all 2048 places, although only 256 particles are live.
    EXPECT_THAT(device->buffers.at("Particles")->writes, ElementsAre(std::pair<std::size_t, std::size_t>{0, 2048}));
    EXPECT_EQ(device->buffers.at("Errors")->Count(), 10u);
    EXPECT_EQ(device->buffers.at("Walls")->Count(), 3u);
    EXPECT_EQ(device->values.at("c_wallCount"), 3);
    EXPECT_FLOAT_EQ(device->values.at("c_drag"), 0.99f);
    EXPECT_TRUE(device->textures.contains("ColorMap"));
    EXPECT_EQ(liquid.GetTransform()->GetSceneObject().Name(), "liquid renderer");
    EXPECT_EQ(liquid.GetTransform()->LocalScale(), Vector3(5.12f, 5.12f, 1));
    EXPECT_EQ(liquid.PhysicalSize(), Vector2(5.12f, 5.12f));
}

TEST_F(LiquidTest, EachFrameRunsTheKernelsInOrderAndSortsAllPairs) {
    Start(R"(, "initialParticleCount": 100)");
    // Starting the level may dispatch work of its own; dropping it leaves just the one frame
    // below.
    device->TakeDispatches();
    Step();

    int sortSteps = 0;
    EXPECT_THAT(device->TakeDispatches(&sortSteps),
                ElementsAre("ClearMaps 16x16", "ClearBuffers 2x1", "MoveParticles 2x1", "BitonicSortMerge 2x1",
                            "HashKeys 2x1", "CalculateDensities 2x1", "CalculateForces 2x1", "DrawParticles 16x16"));
    // A bitonic sort of 2^n keys has n stages, and stage k takes k merges. With 128 = 2^7 that
    // makes 28.
    EXPECT_EQ(sortSteps, 1 + 2 + 3 + 4 + 5 + 6 + 7);  // For 128 pairs.
    // The 100 live particles are rounded up to the next power of two for the sort, while the live
    // count is passed on unrounded.
    EXPECT_EQ(device->values.at("calculateCount"), 128);
    EXPECT_EQ(device->values.at("particleCount"), 100);
}

TEST_F(LiquidTest, OnlyAChangeOfTheContainersMotionTurnsTheLiquid) {
    LiquidSimulationData& liquid = Start();
    // Runs one frame and counts its dispatches of this kernel; clearing first keeps earlier frames
    // out of the count.
    const auto turns = [&] {
        device->dispatches.clear();
        Step();
        return std::ranges::count_if(device->dispatches,
                                     [](const std::string& d) { return d.starts_with("ApplyTransformatoinVelocity"); });
    };

    EXPECT_EQ(turns(), 0);
    std::vector<long> moving;
    for (int frame = 0; frame < 3; ++frame) {
        // Equal moves of 0.1 in frames of equal length mean a constant velocity, so the first move
        // is a change and the next two are not.
        liquid.GetTransform()->SetPosition(liquid.GetTransform()->Position() + Vector3(0.1f, 0, 0));
        moving.push_back(turns());
    }
    EXPECT_THAT(moving, ElementsAre(1, 0, 0));
    EXPECT_EQ(turns(), 1);  // Stopping is a change too.
}

TEST_F(LiquidTest, SpawningStopsAtTheCapacity) {
    LiquidSimulationData& liquid = Start(R"(, "maxParticleCount": 60, "initialParticleCount": 59)");
    const std::vector<Particle> particles(10, Particle({1, 2}, {}, Color::Red()));

    // A maximum of 60 is rounded up to 64 places. With 59 taken, five of the ten offered particles
    // fit, written from element 59 on, and the rest are dropped.
    liquid.SpawnParticles(particles);
    EXPECT_EQ(liquid.ParticleCount(), 64);
    EXPECT_EQ(device->buffers.at("Particles")->writes.back(), (std::pair<std::size_t, std::size_t>{59, 5}));
    liquid.SpawnParticles(particles);
    EXPECT_EQ(liquid.ParticleCount(), 64);
}

TEST_F(LiquidTest, LiveParticlesNeverOutnumberThePlaces) {
    EXPECT_EQ(Start(R"(, "maxParticleCount": 64, "initialParticleCount": 500)").ParticleCount(), 64);
}

TEST_F(LiquidTest, TheStepFollowsTheDisplayNotTheFrameTime) {
    for (const auto& [hertz, step] : {std::pair{60, 1.0f / 60}, {0, 1.0f / 60}, {120, 1.0f / 120}}) {
        Screen::SetRefreshRate(hertz);
        const LiquidSimulationData& liquid = Start();
        // A frame of 0.3 s is far from both expected steps, so a step taken from the frame time
        // would fail here. A refresh rate of 0 falls back to 60 hertz.
        Step(1, 0.3f);
        EXPECT_FLOAT_EQ(liquid.DeltaTime(), step) << hertz;
        EXPECT_FLOAT_EQ(device->values.at("deltaTime"), step) << hertz;
    }
}

TEST_F(LiquidTest, ReportsTheKernelsErrors) {
    Start();
    auto& errors = device->buffers.at("Errors")->bytes;
    const std::int32_t counts[] = {0, 3, 0, 12};
    // Plants the counts straight into the memory, in place of a kernel and without an entry in
    // `writes`.
    std::memcpy(errors.data(), counts, sizeof counts);
    Step();

    // Zero counts are left out of the message; otherwise a 0 would stand between 3 and 12.
    EXPECT_THAT(Messages().back(), HasSubstr("3 12 "));
}

TEST_F(LiquidTest, WithoutAGraphicsDeviceItSaysItCantRun) {
    // The fixture has already provided the device, so it must be withdrawn before the level
    // starts.
    World::Withdraw<IComputeDevice>();
    const LiquidSimulationData& liquid = Start();
    Step();

    EXPECT_FALSE(liquid.IsRunning());
    // Exactly one error is expected, though the liquid is both started and stepped.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The liquid can't run")));
}

TEST_F(LiquidTest, LetsGoOfTheDeviceAtTheLevelsEnd) {
    LiquidSimulationData& liquid = Start();
    const std::weak_ptr<IComputeBuffer> particles = device->buffers.at("Particles");
    // The recorder's own map shares ownership of the buffers. Without clearing it, the weak
    // pointer would stay alive even if the component had let go.
    device->buffers.clear();
    liquid.End();

    EXPECT_TRUE(particles.expired());
    EXPECT_FALSE(liquid.IsRunning());
    // Spawning after the end must do no harm: the count keeps its last value instead of growing by
    // three.
    liquid.SpawnParticles(std::vector<Particle>(3));
    EXPECT_EQ(liquid.ParticleCount(), 256);
}

}  // namespace
}  // namespace Korvel::Fx

namespace Korvel::Fx {
namespace {

class LiquidDiagnostics : public Testing::LevelTest {
protected:
    LiquidDiagnostics() : LevelTest(RegisterEffectTypes) {}

    // Compares whole messages, trailing spaces included, so a longer message with the same
    // beginning doesn't count.
    bool Logged(std::string_view message) const { return std::ranges::find(Messages(), message) != Messages().end(); }
};

TEST_F(LiquidDiagnostics, TheSortTesterChecksItsSortAMomentLater) {
    Spawn<BitonicSortTester>(R"({"BitonicSortTester": {"useGpu": false}})");
    Step();
    EXPECT_TRUE(Logged("before sort"));
    EXPECT_FALSE(Logged("after sort"));

    RunFor(0.4f);
    EXPECT_TRUE(Logged("after sort"));
    EXPECT_TRUE(Logged("backup count: 65536"));
    EXPECT_TRUE(Logged("is data sorted properly: -1"));
    // As messages are matched whole, nothing may follow the colon here: no entry failed to be
    // removed, and the backup of 65536 ends at 0.
    EXPECT_TRUE(Logged("fail to remove: "));
    EXPECT_TRUE(Logged("backup count after remove sorted data: 0 "));
}

TEST_F(LiquidDiagnostics, TheDebugObjectHoldsAnInstanceAndMovesIt) {
    Assets().AddText("crate", R"({"name": "crate"})");
    Play(R"({"probe": {"type": "DebugObject", "position": [1, 2, 0], "resObject": "crate"},
             "idle": {"type": "DebugObject"}})");
    DebugObjectData& debug = Placed<DebugObjectData>();
    // An assertion that ends the test, since the lines below dereference the instance.
    ASSERT_TRUE(debug.Instance());
    EXPECT_EQ(debug.Instance()->Parent()->GetSceneObject().Name(), "mid");
    EXPECT_EQ(debug.Instance()->Position(), Vector3(1, 2, 0));
    EXPECT_FALSE(Placed<DebugObjectData>(1).Instance());

    // The matrix is applied to the present position rather than replacing it: (1, 2, 0) moved up
    // by 1 gives (1, 3, 0).
    debug.Move(Matrix4x4::Translate({0, 1, 0}), true, 0.5f);  // Without a body it moves at once.
    EXPECT_EQ(debug.Instance()->Position(), Vector3(1, 3, 0));
}

}  // namespace
}  // namespace Korvel::Fx
