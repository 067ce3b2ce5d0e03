/*
 * Drives two developer harnesses through a test world: one that blends the values of scattered
 * points, and one that opens the level start menu after a delay. The first is spawned from text
 * and sampled directly. The second is booted as a level whose output is wired to a probe, so a
 * test can read which signals came out.
 */
#include "devtools/harness/camera_group_algorithm_test.h"
#include "devtools/harness/fps_scrambler.h"
#include "devtools/harness/start_menu_test_component.h"
#include "devtools/register_types.h"
#include "engine/assets/scene_load.h"
#include "engine/render/texture.h"
#include "frame/screens/level_start_menu.h"
#include "support/game_test.h"

namespace Korvel::Test {
namespace {

using namespace Testing;
using testing::Contains;
using testing::HasSubstr;

class Harnesses : public WorldTest {
protected:
    Harnesses() : WorldTest(RegisterDevtoolsTypes) {}
};

TEST_F(Harnesses, TheWeightingAlgorithmsBlendTheValuesOfThePoints) {
    // A point is x, y and value, so the middle one, at x = 10, is the only one that isn't zero.
    const auto weights = Spawn<CameraGroupAlgorithmTest>(
        R"({"CameraGroupAlgorithmTest": {"simulationSize": 4, "points": [[0, 0, 0], [10, 0, 1], [20, 0, 0]]}})");
    // From x = 12 the distances are 12, 2 and 8, hence the order 1, 2, 0. Asking for five of three
    // points gives just the three.
    weights->UpdateSelectedIndexes({12, 0}, 5);
    EXPECT_THAT(weights->SelectedIndexes(), testing::ElementsAre(1, 2, 0));
    EXPECT_EQ(weights->Nearest({12, 0}), -1);

    struct Case {
        int algorithm;
        int nearestCount;
        int x, y;
        float value;
    };
    // The case at (10, 10) fits weights of one over the distance: 10 to the middle point and 14.14
    // to the others give 0.1 / (0.1 + 2 * 0.0707) = 0.414, which is sqrt(2) - 1.
    for (const Case& each :
         std::initializer_list<Case>{{0, 1, 4, 0, 0},                      // the nearest alone
                                     {0, 2, 5, 0, 0.5f},                   // halfway between two
                                     {0, 3, 10, 0, 1},                     // at a point, its value
                                     {0, 3, 10, 10, std::sqrt(2.0f) - 1},  // nearer to the middle one
                                     {1, 1, 2, 0, 0.2f},                   // along the nearest two
                                     {1, 1, -10, 0, -1},                   // and beyond them, unclamped
                                     {7, 2, 5, 0, 0.5f},                   // an unknown algorithm is the first
                                     {2, 1, 5, 0, 0.5f},                   // chained from the nearest
                                     {3, 1, 10, 0, 1}}) {                  // along the lines from the nearest
        weights->algorithmIndex = each.algorithm;
        weights->nearestPointCount = each.nearestCount;
        EXPECT_NEAR(weights->Sample(each.x, each.y), each.value, 1e-5f)
            << each.algorithm << " at " << each.x << ", " << each.y;
    }

    // The flag asks for a picture, which can be read after one step.
    weights->update = true;
    Step();
    EXPECT_EQ(weights->Picture()->GetPixel(0, 0), Color(0, 0, 0, 1));
}

class StartMenuHarness : public GameTest {
protected:
    StartMenuHarness() : GameTest(RegisterDevtoolsTypes) {}

    // Braces are doubled because fmt::format fills in the delay. The connection leads from the
    // component's output 0 to the probe.
    void BootWithDelay(float delay) {
        Boot({.levels = {fmt::format(R"({{"test": {{"type": "StartMenuTestComponent", "subscribeDelay": {},
                                          "connections": "0 -> probe"}}, "probe": {{"type": "Probe"}}}})",
                                     delay)},
              .flow = {{"extraMenus", R"([{"LevelStartMenu": {}}])"}}});
    }

    Ref<HyperCasualSetup::UI::LevelStartMenu> StartMenu() const { return Top<HyperCasualSetup::UI::LevelStartMenu>(); }
};

TEST_F(StartMenuHarness, OpensTheStartMenuAndSignalsWhenTheLevelStarts) {
    BootWithDelay(0.5f);
    EXPECT_FALSE(StartMenu());
    // Just past the delay of 0.5 s; the menu is looked up once the flow has settled.
    RunFor(0.6f);
    Settle();
    ASSERT_TRUE(StartMenu());

    EXPECT_TRUE(StartMenu()->PlayGame());
    Settle();
    // Exactly one signal, on input 0; a repeated one would fail here too.
    EXPECT_THAT(Placed<Probe>().Inputs(), testing::ElementsAre(0));
}

TEST_F(StartMenuHarness, AStoppedWaitNeverOpensTheMenu) {
    BootWithDelay(0.5f);
    // Must come before the delay is over, as it ends the routine that waits. The second that
    // follows is twice the delay.
    Player().FixedRoutineManager().StopAllRoutines();
    RunFor(1);
    EXPECT_FALSE(StartMenu());
    EXPECT_THAT(Placed<Probe>().Inputs(), testing::IsEmpty());
}

}  // namespace
}  // namespace Korvel::Test
