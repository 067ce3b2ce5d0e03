#include "engine/assets/scene_load.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/video/video_player.h"
#include "frame/screens/main_menu.h"
#include "host/video/theora_video_decoder.h"
#include "samples/register_types.h"
#include "support/test_world.h"

namespace Korvel::Samples {
namespace {

class IntroSampleTest : public Testing::WorldTest {
protected:
    IntroSampleTest() : WorldTest(RegisterSampleTypes) {}
};

// The economy makes its menus a frame after its scene comes in; until they show, the intro's cover stands in for
// them, so no frame between the clip and the menu shows the bare camera. Then the cover goes.
TEST_F(IntroSampleTest, TheClipHandsOverToTheEconomysMenuWithNoBareFrame) {
    World::Provide<IVideoDecoder>(std::make_shared<Host::TheoraVideoDecoder>());
    Screen::Resize(450, 800);
    LoadScene("samples/intro");
    const auto menuShows = [] { return bool(Scene::FindComponent<HyperCasualSetup::UI::MainMenu>()); };
    const auto coverShows = [] { return bool(Scene::FindObject("Cover")); };
    int bareFrames = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!Scene::FindObject("Screen") && !coverShows() && !menuShows()) ++bareFrames;
            return menuShows();
        },
        10))
        << "The economy's menu never came.";
    EXPECT_TRUE(Scene::FindObject("Game")) << "The intro handed over to a scene without the economy's game.";
    EXPECT_EQ(bareFrames, 0);
    EXPECT_FALSE(coverShows()) << "The cover stands over the menu.";
    Step();
    EXPECT_FALSE(Scene::FindObject("Cover", Search::IncludeInactive)) << "The cover outlives the handover.";
}

}  // namespace
}  // namespace Korvel::Samples
