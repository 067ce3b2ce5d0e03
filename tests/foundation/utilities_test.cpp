/*
 * Checks a set of small, independent helpers, from collections and angles to cooldowns, poses and
 * typed asset references. The tests mostly feed in hand-picked numbers and compare exact results,
 * with tolerances where floating-point rounding comes in. The world fixture provides frames, scene
 * objects and assets to the tests that need them.
 */
#include <unordered_set>

#include "engine/core/math/formatters.h"
#include "foundation/containers/collection_extensions.h"
#include "foundation/graph/graph_data_manager.h"
#include "foundation/physics/physics_extensions.h"
#include "foundation/utilities/asset_reference_typed.h"
#include "foundation/utilities/camera_approach.h"
#include "foundation/utilities/context_manager.h"
#include "foundation/utilities/engine_extensions.h"
#include "foundation/utilities/gradient_wrapper.h"
#include "foundation/utilities/health.h"
#include "foundation/utilities/interpolation_calculator.h"
#include "foundation/utilities/math_extensions.h"
#include "foundation/utilities/pose_extensions.h"
#include "foundation/utilities/short_pair.h"
#include "foundation/utilities/simple_stopwatch.h"
#include "foundation/utilities/timed_flow_control.h"
#include "foundation/utilities/transform_extension.h"
#include "foundation/utilities/weighted_selector.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using testing::ElementsAre;

class Utilities : public Testing::WorldTest {};

TEST_F(Utilities, CollectionsAreRearrangedInPlace) {
    std::vector items{0, 1, 2, 3, 4, 5};
    // Shifting six items by 8 is the same as shifting by 2: the last two wrap round to the front.
    CollectionExtensions::Shift(items, 8);
    EXPECT_THAT(items, ElementsAre(4, 5, 0, 1, 2, 3));
    CollectionExtensions::Shift(items, -1);
    // The shift by -1 gives 5, 0, 1, 2, 3, 4. Reversing positions 1 to 3 then turns 0, 1, 2 into
    // 2, 1, 0.
    CollectionExtensions::Reverse(items, 1, 3);
    EXPECT_THAT(items, ElementsAre(5, 2, 1, 0, 3, 4));

    std::unordered_set<int> seenSecond;
    // Fifty shuffles make it all but certain that each of the three values in the range lands at
    // position 1 at least once. A 3 there would mean the range reached too far.
    for (int round = 0; round < 50; ++round) {
        CollectionExtensions::Randomize(items, 1, 4);
        seenSecond.insert(items[1]);
    }
    EXPECT_THAT(seenSecond, testing::UnorderedElementsAre(0, 1, 2)) << "the last argument is an end, not a count";
}

TEST_F(Utilities, WeightedSelectorFollowsItsWeights) {
    WeightedSelector selector(std::array{1.0f, 0.0f, 3.0f});
    std::array<int, 3> picks{};
    for (int draw = 0; draw < 4000; ++draw) ++picks.at(selector.SelectNext());
    // The weights add up to 4, so index 0 should get a quarter of the 4000 draws. The margin of
    // 100 allows for chance.
    EXPECT_NEAR(picks[0], 1000, 100);
    EXPECT_EQ(picks[1], 0);
    selector.SelectAndReset();
    EXPECT_EQ(selector.SelectNext(), 0);
}

TEST_F(Utilities, ShortPairKeepsBothSigns) {
    // The first value fills the low 16 bits and the second the high 16. The -1 becomes ffff and
    // its sign must not spill into the upper half, which holds 2.
    EXPECT_EQ(ShortPair(-1, 2).SaveValue(), 0x0002ffff);
    const ShortPair restored(ShortPair(-5, -32768).SaveValue());
    EXPECT_EQ(restored.value1, -5);
    EXPECT_EQ(restored.value2, -32768);
}

TEST_F(Utilities, InterpolationWrapsAtEachPhysicsStep) {
    InterpolationCalculator calculator;
    // The rates fit a physics step of 0.02: 0.016 is 0.8 of a step, 0.032 is 1.6 steps and leaves
    // 0.6, and so on down to 0.2.
    for (const float rate : {0.8f, 0.6f, 0.4f, 0.2f}) {
        Step(1, 0.016f);
        EXPECT_NEAR(calculator.Update(), rate, 1e-4f);
    }
}

TEST_F(Utilities, GraphDataSearchesByTheOrderOfAColumn) {
    // The graph is reached through a shared instance under this name, and the row numbers below
    // count on it being empty at first.
    Graph::GraphData& graph = Graph::GraphDataManager::Instance()["speed"];
    for (const std::array<float, 2> row : {std::array{10.0f, 5.0f}, {20.0f, 1.0f}, {30.0f, 3.0f}}) graph.AddRow(row);
    // In this rising column the result is the number of rows whose value is not above the one
    // sought. An exact 10 gives 1, and 35 gives 3, which is past the last row and which GetRow
    // would reject.
    for (const auto& [value, row] : {std::pair(5.0f, 0), {10.0f, 1}, {20.0f, 2}, {25.0f, 2}, {35.0f, 3}}) {
        EXPECT_EQ(graph.FindClosestIndex(0, value), row) << value;
    }
    EXPECT_EQ(graph.FindClosestIndex(1, 2.0f), 1) << "a tie keeps the earlier row";

    std::array<float, 2> row{};
    graph.GetRow(2, row);
    EXPECT_THAT(row, ElementsAre(30, 3));
    EXPECT_THROW(graph.GetRow(3, row), std::out_of_range);
    // The graph has two columns, so a buffer with room for one value is refused.
    EXPECT_THROW(graph.GetRow(0, std::span(row).first(1)), std::invalid_argument);
}

TEST_F(Utilities, GradientWrapperCachesUntilForced) {
    const Gradient original({{Color::Red(), 0.25f}}, {{0.5f, 0.75f}}, GradientMode::Fixed);
    GradientWrapper wrapper;
    wrapper.UpdateValues(original);
    // The copy goes through the stored form, so the stored keys and mode must be enough to rebuild
    // the gradient.
    EXPECT_EQ(CloneStored(wrapper).ToGradient(), original);
    // Changing the keys does not touch the gradient already built. It shows up only when a rebuild
    // is forced.
    wrapper.colorKeys.clear();
    EXPECT_EQ(wrapper.EnsureInit(false), original);
    EXPECT_NE(wrapper.EnsureInit(true), original);
}

TEST_F(Utilities, FlowControlAllowsABurstAndThenItsRate) {
    TimedFlowControl flow;
    flow.minCooldown = 0.1f;
    flow.increaseCooldown = 1;
    flow.maxStack = 3;
    flow.Initialize();
    std::vector<float> allowed;
    // 0.05 is refused because it comes less than 0.1 after the last grant. At 0.75 all three
    // grants of the burst are used and none has come back yet. By 1.5 one has, and 1.55 is again
    // too soon.
    for (const float time : {0.0f, 0.05f, 0.25f, 0.5f, 0.75f, 1.5f, 1.55f}) {
        if (flow.TryGetOne(time)) allowed.push_back(time);
    }
    EXPECT_THAT(allowed, ElementsAre(0, 0.25f, 0.5f, 1.5f));
}

TEST_F(Utilities, StopwatchReportsHundredths) {
    using namespace std::chrono_literals;
    SimpleStopwatch stopwatch;
    stopwatch.Reset();
    // 3456 ms is 3.456 seconds and is reported as 03.45, so the hundredths are cut off and not
    // rounded.
    stopwatch.timeSpan = 1h + 2min + 3456ms;
    EXPECT_EQ(stopwatch.ReportMeasurement(), "01:02:03.45");
}

TEST_F(Utilities, ContextsComeBackByOwner) {
    Object outer, inner, first, second;
    ContextManager<Object> contexts;
    contexts.PushContext(outer, first);
    contexts.PushContext(inner, second);
    // Asking for an owner's context also takes it off the stack, which brings the one beneath it
    // back as current.
    contexts.GetContext(inner);
    EXPECT_EQ(contexts.Current().Get(), &first);
    contexts.GetContext(outer);
    EXPECT_FALSE(contexts.Current());
}

TEST_F(Utilities, ATypedReferenceGivesOnlyItsOwnType) {
    const std::string path = AddText(R"({"name": "Thing"})");
    AssetReferenceTyped<ShortPair> reference = CloneStored(AssetReferenceTyped<ShortPair>(path));
    reference.LoadAsync();
    Step(2);
    // The asset does load, but as an object that is not a ShortPair, so the general getter finds
    // it while the typed one gives nothing.
    EXPECT_TRUE(reference.Get<Object>());
    EXPECT_FALSE(reference.LoadedAsset());
}

TEST_F(Utilities, AnglesWrapAndBlendsIgnoreTheFrameRate) {
    using namespace MathExtensions;
    // Half a turn keeps its positive sign: 540 less 360 is 180, while 181 becomes -179.
    EXPECT_EQ(DeltaDegree(540), 180);
    EXPECT_EQ(DeltaDegree(181), -179);
    EXPECT_NEAR(DeltaRadian(1.5f * Math::Pi), -0.5f * Math::Pi, 1e-5f);
    // An amount of 0.1 per sixtieth of a second, over two such frames, leaves 0.9 * 0.9 = 0.81 of
    // the distance, so 0.19 is covered.
    EXPECT_NEAR(CalculateLerpAmount(0.1f, 1.0f / 30), 0.19f, 1e-5f);
    EXPECT_TRUE(ApproximatelyClose(5000.0f, 5000.0f));
    EXPECT_FALSE(ApproximatelyClose(1.0f, 1.0001f));
    // The mask has only bit 31 set. Layer 63 wraps round to 63 - 32 = 31 and so matches.
    EXPECT_TRUE(LayerMaskContains(INT32_MIN, 63));
}

TEST_F(Utilities, TheAngularVelocityThatReachesATargetTurnsTheShortWayRound) {
    using namespace PhysicsExtensions;
    constexpr float Step = 0.02f;
    const Quaternion start = Quaternion::Euler(0, 30, 0), target = Quaternion::Euler(0, 32, 0);
    Vector3 velocity;
    // A quaternion and its negation describe the same rotation. Without a check on the sign, the
    // second goal would give a turn of 358 degrees instead of 2.
    for (const Quaternion goal : {target, Quaternion(-target.x, -target.y, -target.z, -target.w)}) {
        ASSERT_TRUE(TryCalculateRequiredAngularVelocity(start, goal, Step, velocity));
        EXPECT_NEAR(velocity.y, 2 * Math::Deg2Rad / Step, 0.01f);
        Quaternion turned = start;
        ApplyAngularVelocity(turned, Step, velocity);
        EXPECT_LT(Quaternion::Angle(turned, target), 0.01f);
    }
    // No turn is needed here, which leaves no rotation axis to work with. The call must still
    // succeed and give exactly zero.
    EXPECT_TRUE(TryCalculateRequiredAngularVelocity(start, start, Step, velocity));
    EXPECT_EQ(velocity, Vector3());
}

TEST_F(Utilities, CameraApproachBrakesAndNeverPassesItsTarget) {
    // Each axis is handled on its own: x moves from 8 to 2 while y and z stay where they are.
    const Vector3 next = CameraApproach({8, -8, 8}, {}, {1, 1e6f, -1}, {3, 3, 3}, 0.5f);
    EXPECT_EQ(next, Vector3(2, -8, 8));
    EXPECT_EQ(CameraApproach(8, 1, 0, 0, 0.5f), 1);
}

TEST_F(Utilities, HealthStaysWithinItsMaximum) {
    Health health(10);
    // Lowering the maximum from 10 to 4 brings the current health down with it, so it still counts
    // as full.
    health.SetMax(4);
    EXPECT_TRUE(health.Full());
    health.SetCurrent(health.Current() - 9);
    EXPECT_FALSE(health.Alive());
}

TEST_F(Utilities, PosesMoveBetweenFrames) {
    Transform& frame = SceneObject::Create("Frame").GetTransform();
    TransformExtension::SetGlobalPosY(frame, 5);
    TransformExtension::SetLocalEulerY(frame, 90);
    TransformExtension::SetLocalScaleZ(frame, 2);
    const Pose world = PoseExtensions::GetTransformedBy({{0, 0, 1}, {}}, frame);
    // The point (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
    // raised by 5.
    EXPECT_LT(Vector3::Distance(world.position, {2, 5, 0}), 1e-4f);
    // A pose carries no scale, so the way back undoes the turn and the offset but leaves z at 2
    // instead of 1.
    const Pose local = PoseExtensions::GetInverseTransformedBy(world, frame.GetPose());
    EXPECT_LT(Vector3::Distance(local.position, {0, 0, 2}), 1e-4f);
    EXPECT_TRUE(Quaternion::Approximately(local.rotation, {}));
}

TEST_F(Utilities, Look2DMirrorsOnceAndChildrenGoAtTheFramesEnd) {
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    for (const char* name : {"A", "B"}) SceneObject::Create(name, parent);
    EngineExtensions::Look2D(parent, false);
    // Asking for the same side again must not flip the object back, so the direction is set and
    // not toggled.
    EngineExtensions::Look2D(parent, false);
    EXPECT_EQ(parent.LocalScale(), Vector3(-1, 1, 1));

    EngineExtensions::DestroyAllChildren(parent);
    // The children are only marked for destruction, so they are still counted until the frame has
    // run.
    EXPECT_EQ(parent.ChildCount(), 2);
    Step();
    EXPECT_EQ(parent.ChildCount(), 0);
}

}  // namespace
}  // namespace Korvel
