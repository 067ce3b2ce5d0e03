#include "host/video/theora_video_decoder.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/temporary_directory.h"

namespace Korvel::Host {
namespace {

/// The sample clip: three seconds at 24 frames, 288 by 512, of a coral disc with a light middle on a dark ground,
/// which grows from nothing and fades out at the end.
TEST(TheoraVideoDecoder, ReadsEveryFrameOfTheSampleClip) {
    constexpr int Width = 288, Height = 512;
    TheoraVideoDecoder decoder;
    const std::unique_ptr<IVideoStream> stream = decoder.Open("assets/samples/intro/intro.ogv");
    ASSERT_EQ(stream->Size(), Vector2Int(Width, Height));
    EXPECT_FLOAT_EQ(stream->FramesPerSecond(), 24);

    std::vector<std::uint8_t> rgba(Width * Height * 4);
    // Rows are kept from the bottom; the disc's middle is 210 rows from the top.
    const auto pixel = [&](int x, int y) { return &rgba[static_cast<std::size_t>((Height - 1 - y) * Width + x) * 4]; };
    int frames = 0;
    while (stream->ReadFrame(rgba)) {
        ++frames;
        EXPECT_LT(pixel(4, 4)[0], 40) << frames;  // The ground.
        EXPECT_EQ(pixel(4, 4)[3], 255);
        if (frames == 36) {
            EXPECT_GT(pixel(144, 210)[2], 200);  // The disc's light middle,
            EXPECT_GT(pixel(144, 160)[0], 200);  // its coral rim, reddish.
            EXPECT_LT(pixel(144, 160)[2], 150);
        }
    }
    EXPECT_EQ(frames, 72);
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
