/*
 * Loads the sample scene of the developer's harnesses and checks them by what they leave behind:
 * the messages they log, the transforms they move and the picture they paint. The harnesses run by
 * themselves as time passes, or are called directly where a test needs a single step of theirs.
 * The later tests turn to the log panel that shows those messages, its place on screens of several
 * sizes and where its lines rest after a drag.
 */
#include "devtools/harness/camera_group_algorithm_test.h"
#include "devtools/harness/fps_scrambler.h"
#include "devtools/harness/skinned_procedural_test_driver.h"
#include "devtools/harness/unmanaged_dictionary_tests.h"
#include "engine/assets/scene_load.h"
#include "engine/core/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/mask.h"
#include "engine/ui/text/text.h"
#include "samples/harness_bench.h"
#include "samples/register_types.h"
#include "samples/whole_lines.h"
#include "samples/wide_dock.h"
#include "support/finger.h"
#include "support/test_world.h"

namespace Korvel::Test {
namespace {

using namespace Testing;
using testing::HasSubstr;

/// The developer's harnesses as their sample scene sets them up.
class HarnessScene : public WorldTest {
protected:
    HarnessScene() : WorldTest(RegisterSampleTypes) {}

    /// The messages after the first `since` that contain `part`.
    std::vector<std::string> MessagesWith(std::string_view part, std::size_t since = 0) const {
        // Matches are kept in the order they were logged. To see the messages of one action alone,
        // take the message count before it and pass that as "since".
        std::vector<std::string> found;
        for (std::size_t i = since; i < Messages().size(); ++i) {
            if (Messages()[i].find(part) != std::string::npos) found.push_back(Messages()[i]);
        }
        return found;
    }
};

TEST_F(HarnessScene, TheirSceneReportsTriggersPaintsOnceAndSpinsBothWays) {
    LoadScene("samples/devtools/harnesses");
    Step();
    const auto& weights = *Scene::FindComponent<CameraGroupAlgorithmTest>();
    // The version stands for how often the picture was painted. It is above 0 after the first step
    // and must be the same 6 seconds later, so the weights are painted at the start and then left
    // alone.
    const int painted = weights.Picture()->Version();
    EXPECT_GT(painted, 0);
    EXPECT_FALSE(weights.update);

    RunFor(6);
    EXPECT_EQ(weights.Picture()->Version(), painted);
    EXPECT_THAT(MessagesWith("collider: "),
                testing::ElementsAre("activate inside collider: true, true", "deactivate inside collider: false, false",
                                     "spawn inside collider: true, true", "destroy inside collider: false"));
    EXPECT_THAT(MessagesWith("standart"),
                testing::ElementsAre("standart enter: true, true", "standart exit: true, true"));

    const Quaternion byPhysics = Scene::FindObject("ByPhysics")->GetTransform().Rotation();
    const Quaternion byHand = Scene::FindObject("ByHand")->GetTransform().Rotation();
    // Without this, two objects that never turned would agree perfectly and pass the next check.
    EXPECT_NE(byHand, Quaternion::Identity());
    // The absolute value is needed because a quaternion and its negative are the same rotation. A
    // dot product of 0.99 allows the two about 16 degrees apart, since twice the arc cosine of
    // 0.99 is 16.2.
    EXPECT_GT(std::abs(Quaternion::Dot(byPhysics, byHand)), 0.99f);

    const auto& scrambler = *Scene::FindComponent<FPSScrambler>();
    // The curve repeats with a length of 1, so 1.25 has to read the same as 0.25.
    EXPECT_FLOAT_EQ(scrambler.fpsWaveCurve.Evaluate(1.25f), scrambler.fpsWaveCurve.Evaluate(0.25f));
    EXPECT_THAT(MessagesWith("The shader test shows nothing"), testing::SizeIs(1)) << "This world has no compute.";
}

TEST_F(HarnessScene, TheStripDriverBendsItsStripOnlyOnceItHasTargets) {
    LoadScene("samples/devtools/harnesses");
    // The driver by itself, without the bench that gives it targets.
    Scene::FindComponent<Samples::HarnessBench>()->SetEnabled(false);
    Step();
    auto& driver = *Scene::FindComponent<SkinnedProceduralTestDriver>();
    ASSERT_TRUE(driver.strip);
    const auto bones = driver.strip->ControlTransforms();
    ASSERT_EQ(bones.size(), 10u);
    // The bones stand 0.5 apart, so the last of the ten, at index 9, is at 9 * 0.5 = 4.5.
    EXPECT_EQ(bones[9]->LocalPosition(), Vector3(0, 4.5f, 0));

    driver.SimulateBandMovement();  // no targets yet
    EXPECT_EQ(driver.LerpVal, 0);
    EXPECT_EQ(bones[3]->LocalPosition().x, 0);

    // Draws one target for each bone. Until this is called, SimulateBandMovement leaves both the
    // sweep and the bones where they are.
    driver.RegenRandomPoses();
    ASSERT_EQ(driver.randomXs.size(), 10u);
    for (int step = 0; step < 41; ++step) driver.SimulateBandMovement();
    EXPECT_FLOAT_EQ(driver.LerpVal, 0);  // a sweep passed 1 and drew new targets
    EXPECT_NE(bones[3]->Position().x, 0);
}

TEST_F(HarnessScene, TheDictionaryRunPassesEveryCheckAndSaysSo) {
    LoadScene("samples/devtools/harnesses");
    auto& tests = *Scene::FindComponent<UnmanagedDictionaryTests>();
    // Called before AutoTest, while there is no dictionary yet, to show that this is reported as
    // an error. The count for the run below is taken only afterwards.
    tests.Add(1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Dict is null!"));

    const std::size_t start = Messages().size();
    EXPECT_TRUE(tests.AutoTest());
    EXPECT_THAT(MessagesWith("FAIL", start), testing::IsEmpty());
    EXPECT_EQ(MessagesWith(std::string(UnmanagedDictionaryTests::PASS), start).size(), 8 + 8 + 1);
    EXPECT_EQ(Messages().back(),
              "<color=red> ❤❤❤ </color><b><color=yellow>ALL TESTS:</color><color=green> PASS "
              "</color></b><color=red> ❤❤❤ </color>");
    EXPECT_EQ(MessagesWith("expected: ", start).size(), 2000);

    // The run leaves this key in the dictionary, so it is found and the first Remove takes it out.
    // The second finds nothing to remove and says FALSE.
    tests.key = {3, 3};
    const std::size_t single = Messages().size();
    tests.Contains();
    tests.Remove();
    tests.Remove();
    EXPECT_THAT(MessagesWith("Key: x:3y:3", single),
                testing::ElementsAre(HasSubstr("return:<color=green> TRUE"), HasSubstr("result:<color=green> TRUE"),
                                     HasSubstr("result:<color=red> FALSE")));
}

TEST_F(HarnessScene, TheLogLiesUnderTheHarnessesAndBesideThemOnAScreenWideEnough) {
    // An overlay canvas's world space is the screen's pixels, bottom left first.
    const auto panelOnScreen = [] {
        const auto corners =
            UI::RectTransform::Of(*Scene::FindObject("Panel")->GetComponent<Samples::WideDock>()).WorldCorners();
        return Rect::FromMinMax(Vector2(corners[0].x, corners[0].y), Vector2(corners[2].x, corners[2].y));
    };
    // The scene is loaded on a narrow screen, so the first case, a wide one, already makes the
    // panel change its place.
    Screen::Resize(450, 800);
    LoadScene("samples/devtools/harnesses");
    Step();
    struct Case {
        int width, height;
        bool beside;
    };
    // 900x800 is wider than it is high and still keeps the log below, so being wide alone isn't
    // enough. The order also makes the panel move both ways, from beside to below and back again.
    for (const auto& [width, height, beside] :
         {Case{1280, 720, true}, Case{450, 800, false}, Case{900, 800, false}, Case{960, 540, true}}) {
        Screen::Resize(width, height);
        Step();
        const Rect panel = panelOnScreen();
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        EXPECT_GT(panel.XMin(), 0);
        EXPECT_LT(panel.XMax(), width);
        EXPECT_GT(panel.YMin(), 0);
        if (beside) {
            EXPECT_GT(panel.XMin(), width * 0.6f) << "It stands at the right.";
            // With a bottom margin of 20 on a height of 720, the top has to be at 700, give or
            // take 1.
            EXPECT_NEAR(panel.YMax(), height - panel.YMin(), 1) << "It takes the height, with equal margins.";
        } else {
            EXPECT_NEAR(panel.XMax(), width - panel.XMin(), 1) << "It takes the width, with equal margins.";
            EXPECT_LT(panel.YMax(), height * 0.4f) << "It lies at the bottom.";
        }
        // The log's view is as many whole lines tall as its room holds, from the room's top, so that no line shows cut.
        const UI::RectTransform& view = UI::RectTransform::Of(*Scene::FindObject("View")->GetComponent<UI::Mask>());
        const UI::RectTransform& room = *view.ParentRect();
        const float pitch = Samples::WholeLines::LinePitch(*Scene::FindObject("Lines")->GetComponent<UI::Text>());
        const float lines = view.Size().y / pitch;
        EXPECT_NEAR(lines, std::round(lines), 1e-3f);
        EXPECT_LE(view.Size().y, room.Size().y + 1e-3f);
        // Together with the check above, this asks for the most whole lines that fit. With lines
        // of 20 in a room of 110, a view of 100 passes, while 80 would waste a line and 120 would
        // stick out.
        EXPECT_GT(view.Size().y, room.Size().y - pitch);
        EXPECT_NEAR(view.WorldCorners()[1].y, room.WorldCorners()[1].y, 0.01f) << "The view hangs from its room's top.";
    }
}

TEST_F(HarnessScene, ALogDraggedBackComesToRestOnAWholeLine) {
    Screen::Resize(540, 960);
    LoadScene("samples/devtools/harnesses");
    RunFor(3);  // The dictionary's checks fill the log past its view.
    UI::Text& text = *Scene::FindObject("Lines")->GetComponent<UI::Text>();
    const UI::RectTransform& lines = UI::RectTransform::Of(text);
    const float pitch = Samples::WholeLines::LinePitch(text);
    const float newest = lines.AnchoredPosition().y;
    // Older lines are reached by lowering this offset, so it has to be several lines high at the
    // newest end for the drag to have somewhere to go.
    ASSERT_GT(newest, 3 * pitch) << "Too few lines to scroll back through.";

    Finger finger;
    finger.Press(PixelOf("View")).MoveBy({0, -100}, 10);
    Step();
    finger.Release();
    RunFor(2);
    const float offset = lines.AnchoredPosition().y;
    EXPECT_LT(offset, newest - pitch / 2) << "The drag didn't take the view back.";
    // With lines of 20, an offset of 140 is 7 lines and passes, while 150 is 7.5 and would leave
    // the top line cut in half.
    EXPECT_NEAR(offset / pitch, std::round(offset / pitch), 1e-3f) << "The top line rests cut at the view's edge.";
}

}  // namespace
}  // namespace Korvel::Test
