#include "host/video/theora_video_decoder.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/temporary_directory.h"

namespace Korvel::Host {
namespace {

/// The sample clip: a second at 24 frames of a light disc on a dark ground, growing.
TEST(TheoraVideoDecoder, ReadsEveryFrameOfTheSampleClip) {
    TheoraVideoDecoder decoder;
    const std::unique_ptr<IVideoStream> stream = decoder.Open("assets/samples/intro/intro.ogv");
    ASSERT_EQ(stream->Size(), Vector2Int(64, 48));
    EXPECT_FLOAT_EQ(stream->FramesPerSecond(), 24);

    std::vector<std::uint8_t> rgba(64 * 48 * 4);
    const auto pixel = [&](int x, int y) { return &rgba[static_cast<std::size_t>(y * 64 + x) * 4]; };
    int frames = 0;
    while (stream->ReadFrame(rgba)) {
        ++frames;
        EXPECT_LT(pixel(1, 1)[0], 80) << frames;     // The ground.
        EXPECT_GT(pixel(32, 24)[0], 150) << frames;  // The disc's middle, reddish.
        EXPECT_EQ(pixel(32, 24)[3], 255);
    }
    EXPECT_EQ(frames, 24);
    EXPECT_FALSE(stream->ReadFrame(rgba));
}

TEST(TheoraVideoDecoder, RefusesWhatIsNoVideo) {
    const TemporaryDirectory folder;
    const std::filesystem::path text = folder.Path() / "notes.ogv";
    std::ofstream(text) << "not a video at all";
    TheoraVideoDecoder decoder;
    EXPECT_THROW(decoder.Open(text), std::runtime_error);
    EXPECT_THROW(decoder.Open(folder.Path() / "missing.ogv"), std::runtime_error);
}

}  // namespace
}  // namespace Korvel::Host
