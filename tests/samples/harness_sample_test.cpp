#include "devtools/harness/skinned_procedural_test_driver.h"
#include "engine/assets/scene_load.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "samples/harness_bench.h"
#include "samples/log_tail.h"
#include "samples/register_types.h"
#include "support/test_world.h"

namespace Korvel::Samples {
namespace {

class HarnessSampleTest : public Testing::WorldTest {
protected:
    HarnessSampleTest() : WorldTest(RegisterSampleTypes) {}
};

TEST_F(HarnessSampleTest, TheBenchRunsTheHarnessesAndTheirReportsShowInTheLog) {
    LoadScene("samples/devtools/harnesses");
    const Ref<LogTail> log = Scene::FindComponent<LogTail>();
    ASSERT_TRUE(log);
    const Ref<SkinnedProceduralTestDriver> driver = Scene::FindComponent<SkinnedProceduralTestDriver>();
    ASSERT_TRUE(driver);
    const auto logged = [&](std::string_view text) {
        const auto lines = log->Lines();
        return std::ranges::any_of(lines,
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    ASSERT_TRUE(RunUntil([&] { return logged("ALL TESTS:</color><color=green> PASS"); }, 2))
        << "The dictionary's checks didn't run, or failed.";

    bool markedSpheres = false;
    EXPECT_FALSE(Scene::FindObject("TriggerShow")) << "The stand-in shows over the harness's own spheres.";
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const Ref<Transform>& sphere : Scene::FindObject("Triggers")->GetTransform().Children())
                markedSpheres |= bool(sphere->Find("Marker"));
            return logged("destroy inside collider");
        },
        10))
        << "The trigger harness didn't finish.";
    EXPECT_TRUE(markedSpheres) << "The trigger harness's spheres had nothing to show them.";
    RunFor(0.1f);
    EXPECT_TRUE(Scene::FindObject("TriggerShow"))
        << "Nothing stands beside the trigger harness's name once it is done.";

    // The strip, wide enough to see, wiggles within the bench's reach, where the harness alone would stand still.
    EXPECT_FLOAT_EQ(driver->strip->Width(), 0.5f);
    const float middle = driver->GetTransform().Position().x;
    float least = middle, most = middle;
    for (const Ref<Transform>& bone : driver->strip->ControlTransforms()) {
        least = std::min(least, bone->Position().x);
        most = std::max(most, bone->Position().x);
    }
    EXPECT_GT(most - least, 0.2f);
    EXPECT_LT(std::max(most - middle, middle - least), 1.3f);
    // Its bones slide only across it, so a bone far to the side of its neighbour would lay a piece flat.
    const std::vector<Ref<Transform>> bones = driver->strip->ControlTransforms();
    for (std::size_t i = 1; i < bones.size(); ++i)
        EXPECT_LE(std::abs(bones[i]->Position().x - bones[i - 1]->Position().x), 0.15f) << "bone " << i;

    // Cut fine and evened out, it bends in a curve: from piece to piece its lean changes by much less than the most
    // that one piece may lean, where unevened targets would turn it by up to twice that at a single bone.
    ASSERT_EQ(bones.size(), 30u);
    const Ref<HarnessBench> bench = Scene::FindComponent<HarnessBench>();
    ASSERT_TRUE(bench);
    const float pieceLean = bench->maxLean * driver->strip->PieceLength() * driver->GetTransform().LossyScale().y;
    float sharpest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        for (std::size_t i = 1; i + 1 < bones.size(); ++i) {
            const float turn = bones[i + 1]->Position().x - 2 * bones[i]->Position().x + bones[i - 1]->Position().x;
            sharpest = std::max(sharpest, std::abs(turn));
        }
    }
    EXPECT_LT(sharpest, pieceLean);
}

TEST_F(HarnessSampleTest, TheLogLeavesOutWhatTheFontCantDrawAndTheSpacesAroundIt) {
    const Ref<LogTail> tail = SceneObject::Create("Log").AddComponent<LogTail>();
    Log::Info("<color=red> \u2764\u2764 </color><b>ALL: PASS</b><color=red> \u2764 </color>");
    Step();
    ASSERT_EQ(tail->Lines().size(), 1u);
    EXPECT_EQ(tail->Lines()[0], "<color=red></color><b>ALL: PASS</b><color=red></color>");
}

}  // namespace
}  // namespace Korvel::Samples
