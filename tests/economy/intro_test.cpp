/*
 * Checks that the main scene follows the intro video, both when the video plays to its end and
 * when it fails to open. A test decoder stands in for real video files: the frame count passed to
 * Start sets the length of the film, and a negative count makes opening fail. Start wires
 * everything up and takes the first step, after which the tests move time on and look for an
 * object named Main.
 */
#include "economy/intro/intro_scene_manager.h"
#include "economy/register_types.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "support/test_world.h"

namespace Korvel::HyperCasualSetup {
namespace {

/// Plays `frames` grey frames of 2 x 2 pixels at 10 a second, or fails to open.
class TestVideoDecoder final : public IVideoDecoder {
public:
    class Stream final : public IVideoStream {
    public:
        explicit Stream(int frames) : _left(frames) {}
        Vector2Int Size() const override { return {2, 2}; }
        float FramesPerSecond() const override { return 10; }
        bool ReadFrame(std::span<std::uint8_t> rgba) override {
            // The counter is tested before it drops, so Stream(10) gives ten frames and then
            // false, leaving the buffer untouched.
            if (_left-- <= 0) return false;
            std::ranges::fill(rgba, std::uint8_t{128});
            return true;
        }

    private:
        int _left;
    };

    std::unique_ptr<IVideoStream> Open(const std::filesystem::path&) override {
        // Zero frames would still open, as a stream that ends at once; a negative count is what
        // stands for a broken file.
        if (frames < 0) throw std::runtime_error("not a video");
        return std::make_unique<Stream>(frames);
    }

    int frames = 10;
};

class Intro : public Testing::WorldTest {
protected:
    Intro() : WorldTest(RegisterEconomyTypes) {}

    void Start(int frames, bool fallback) {
        decoder->frames = frames;
        // The decoder and the main scene's text are in place before the manager is spawned, so
        // both can be found as soon as it starts.
        World::Provide<IVideoDecoder>(decoder);
        Assets().AddText("test/main", R"({"type": "Scene", "children": {"Main": {}}})");
        manager = Spawn<IntroSceneManager>(R"({"VideoPlayer": {},
            "IntroSceneManager": {"introVideoPlayer": "#", "nextScene": "test/main", "fallbackImageDisplaySecond": 0.5}})");
        // The clip and the picture are handed over as bare pointers; the fixture's shared pointers
        // own them. Both are set before the first step.
        manager->introVideoPlayer->clip = clip.get();
        if (fallback) manager->fallbackImage = picture.get();
        Step();
    }
    bool MainSceneIsIn() const { return bool(Scene::FindObject("Main")); }

    std::shared_ptr<TestVideoDecoder> decoder = std::make_shared<TestVideoDecoder>();
    std::shared_ptr<VideoClip> clip = std::make_shared<VideoClip>("intro.ogv");
    std::shared_ptr<Texture> picture = std::make_shared<Texture>(4, 4);
    Ref<IntroSceneManager> manager;
};

TEST_F(Intro, TheMainSceneComesInAtTheVideosEnd) {
    Start(10, false);
    EXPECT_TRUE(manager->introVideoPlayer->IsPlaying());
    EXPECT_EQ(manager->introVideoPlayer->Frame()->Size(), Vector2Int(2, 2));
    // Ten frames at 10 a second last 1 s: after 0.8 s the video still runs, after 1.2 s it is
    // over.
    RunFor(0.8f);
    EXPECT_FALSE(MainSceneIsIn());
    RunFor(0.4f);
    EXPECT_TRUE(MainSceneIsIn());
}

TEST_F(Intro, AFailedVideoGoesOnAtOnceOrAfterTheFallbackPicture) {
    Start(-1, false);
    Step(2);
    EXPECT_TRUE(MainSceneIsIn());
    EXPECT_THAT(Messages(), testing::Contains(testing::HasSubstr("[VideoPlayer] Play Movie Error: not a video")));

    // The first half left the main scene loaded, which would make the checks below meaningless
    // without a restart.
    Restart();
    Start(-1, true);
    const Ref<SceneObject> shown = Scene::FindObject("Fallback Image");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetComponent<SpriteRenderer>()->sprite, picture.get());
    // The picture stays for 0.5 s, so the checks at 0.4 s and 0.6 s lie on either side of its end.
    RunFor(0.4f);
    EXPECT_FALSE(MainSceneIsIn());
    RunFor(0.2f);
    EXPECT_TRUE(MainSceneIsIn());
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup
