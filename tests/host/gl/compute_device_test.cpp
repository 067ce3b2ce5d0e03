/*
 * Runs small compute kernels on a real GL context and reads the results back, then checks that bad
 * ranges, sources and calls throw ComputeError. A program is made from one source with several
 * kernels; buffers and textures are bound to a kernel by their name in the shader, and Dispatch()
 * counts in groups, not in elements. The last test covers how the engine finds the device through
 * the current world.
 */
#include "host/gl/compute_device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "host/window.h"

namespace Korvel::Host::Gl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Two kernels sharing one parameter: one scales a buffer in place, the other paints each pixel by its place.
constexpr const char* Source = R"(
#kernel Scale 4
#kernel Paint 2 2
uniform int factor;
layout(std430, binding = 1) buffer Numbers { int numbers[]; };
layout(rgba8, binding = 0) uniform writeonly image2D Picture;

void Scale() { numbers[gl_GlobalInvocationID.x] *= factor; }

void Paint() {
    ivec2 at = ivec2(gl_GlobalInvocationID.xy);
    imageStore(Picture, at, vec4(float(at.x) / 255.0, float(at.y * factor) / 255.0, 0.0, 1.0));
}
)";

class ComputeDeviceTest : public testing::Test {
protected:
    // Declared before the device so that it is built first and destroyed last: the device's GL
    // calls need a current context.
    Window window = Window::Offscreen({4, 4});
    ComputeDevice device;
};

TEST_F(ComputeDeviceTest, KernelsWriteBuffersAndTexturesThatReadBack) {
    const std::unique_ptr<IComputeProgram> program = device.CreateProgram(Source);
    const int scale = program->FindKernel("Scale");
    const int paint = program->FindKernel("Paint");
    const auto numbers = device.CreateBuffer(8, sizeof(int));
    const auto picture = device.CreateTexture({4, 2}, TextureFormat::Rgba8);
    Upload<int>(*numbers, std::vector{1, 2, 3, 4, 5, 6, 7, 8});
    program->SetBuffer(scale, "Numbers", numbers);
    program->SetTexture(paint, "Picture", picture);
    // Set once for the whole program and not for a kernel: both the scaled numbers and the green
    // channel below depend on it.
    program->SetInt("factor", 3);

    program->Dispatch(scale, 1);  // Only the first group of four.
    // Groups are 2 by 2, so two across and one down cover the 4 by 2 picture exactly.
    program->Dispatch(paint, 2, 1);

    EXPECT_THAT(Download<int>(*numbers, 0, 8), ElementsAre(3, 6, 9, 12, 5, 6, 7, 8));
    std::vector<std::uint8_t> pixels(4 * 4 * 2);
    picture->Read(pixels);
    // Pixel 5 of a picture four wide is x = 1, y = 1, at four bytes a pixel. Paint stores x as red
    // and y * factor as green, which gives 1 and 3 out of 255.
    EXPECT_THAT(std::vector(pixels.begin() + 4 * 5, pixels.begin() + 4 * 6), ElementsAre(1, 3, 0, 255));
    EXPECT_EQ(program->FindKernel("Missing"), -1);
}

TEST_F(ComputeDeviceTest, RangesAreCheckedAndPartialUploadsKeepTheRest) {
    const auto numbers = device.CreateBuffer(4, sizeof(int));
    Upload<int>(*numbers, std::vector{0, 0, 0, 0});
    // The last argument is an offset in elements, not bytes: the buffer now holds 0, 0, 7, 8.
    Upload<int>(*numbers, std::vector{7, 8}, 2);

    EXPECT_THAT(Download<int>(*numbers, 1, 3), ElementsAre(0, 7, 8));
    // Two elements from index 3 would end at 5, past the four there are. Below, a start past the
    // end is refused even when nothing is to be read.
    EXPECT_THROW(Upload<int>(*numbers, std::vector{1, 2}, 3), ComputeError);
    EXPECT_THROW(Download<int>(*numbers, 5, 0), ComputeError);
}

TEST_F(ComputeDeviceTest, BadSourcesAndBadCallsFailClearly) {
    EXPECT_THROW(device.CreateProgram("void main() {}"), ComputeError);  // No kernel declared.
    // Caught by hand because the message matters too: it must name the kernel that failed to
    // compile, as one source can hold several.
    try {
        device.CreateProgram("#kernel Broken 64\nvoid Broken() { undeclared = 1; }\n");
        FAIL();
    } catch (const ComputeError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Broken"));
    }
    const auto program = device.CreateProgram(Source);
    EXPECT_THROW(program->Dispatch(7, 1), ComputeError);
    EXPECT_THROW(device.CreateTexture({0, 4}, TextureFormat::Rgba8), ComputeError);
    // Alpha8 is a valid format for ordinary textures, but GL ES 3.1 has no single-byte format for
    // images that a shader writes.
    EXPECT_THROW(device.CreateTexture({4, 4}, TextureFormat::Alpha8), ComputeError);
}

TEST(ComputeDevice, AWorldWithoutOneSaysSo) {
    // Not named again, but the static calls on World need a current one to work with.
    const World world;
    // The prefix matters: in this namespace the bare name means the class that is constructed
    // below, while this looks up the device that the world provides.
    EXPECT_THROW(Korvel::ComputeDevice(), ComputeError);
    World::Provide<IComputeDevice>(std::make_shared<ComputeDevice>());
    EXPECT_NO_THROW(Korvel::ComputeDevice());
}

}  // namespace
}  // namespace Korvel::Host::Gl
