/*
 * Checks where a repeater places its poses along a path and when its settings count as valid. The
 * path is a straight of 3 units along x with evenly spaced controls, so a tenth of the progress is
 * 0.3 units. Poses are local to the path, and a separate call turns the current one into world
 * space.
 */
#include "geometry/repeaters/bezier_repeater.h"

#include "geometry/register_types.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using Testing::IsNear;
using Data = BezierRepeaterComponentData;

class BezierRepeaterTest : public Testing::WorldTest {
protected:
    BezierRepeaterTest() : WorldTest(RegisterGeometryTypes) {}

    static Data::Repeater Straight(int stepPerSpawn = 1) {
        Data::Repeater repeater;
        repeater.path = std::make_shared<BezierPath3D>();
        repeater.path->Points() = {{.position = {0, 0, 0}, .rightControl = {1, 0, 0}},
                                   {.position = {3, 0, 0}, .leftControl = {2, 0, 0}}};
        repeater.stepPerSpawn = stepPerSpawn;
        return repeater;
    }
    // The enumerator is taken by value and stepped to its end. The cap of 50 keeps one that never
    // ends from hanging the test.
    static std::vector<float> Xs(Data::PoseEnumerator poses) {
        std::vector<float> xs;
        while (poses.MoveNext() && xs.size() < 50) xs.push_back(poses.Current().position.x);
        return xs;
    }
};

TEST_F(BezierRepeaterTest, PosesStartAtThePathsStartAndStopShortOfItsEnd) {
    const std::vector<float> every = Xs(Data::PoseEnumerator({}, Straight()));
    // Ten poses from 0 to 2.7: the one at 3 would be the path's end, which is left out.
    ASSERT_EQ(every.size(), 10u);
    EXPECT_EQ(every[0], 0);
    EXPECT_NEAR(every[9], 2.7f, 1e-4f);

    const std::vector<float> third = Xs(Data::PoseEnumerator({}, Straight(3)));
    ASSERT_EQ(third.size(), 3u);  // 2, 5 and 8 tenths of the way
    EXPECT_NEAR(third[0], 0.6f, 1e-4f);
    EXPECT_NEAR(third[1], 1.5f, 1e-4f);
}

TEST_F(BezierRepeaterTest, WorldPosesFollowTheComponentAndValidityNeedsEverything) {
    Data::PoseEnumerator poses({{1, 2, 0}, Quaternion::Euler(0, 0, 90)}, Straight());
    poses.MoveNext();
    poses.MoveNext();
    // The second pose is at x = 0.3. Turned by 90 degrees about z it becomes 0.3 upwards, added to
    // the component's position (1, 2).
    EXPECT_THAT(poses.WorldSpaceCurrent().position, IsNear(Vector3(1, 2.3f, 0)));
    EXPECT_THAT(poses.Current().rotation * Vector3::Forward(), IsNear(Vector3(1, 0, 0)));

    const Ref<SceneObject> thing = Spawn(R"({"BezierRepeater": {}})");
    Data::Repeater repeater = Straight();
    EXPECT_FALSE(repeater.IsValid());  // no templates
    repeater.prefabReferences = {thing->GetComponent<BezierRepeater>()};
    EXPECT_TRUE(repeater.IsValid());
    // One setting is broken at a time and then restored, so each failure has a single cause.
    repeater.sampleStep.value = 0.000001f;
    EXPECT_FALSE(repeater.IsValid());
    repeater.sampleStep.value = 0.1f;
    repeater.prefabReferences.push_back(nullptr);
    EXPECT_FALSE(repeater.IsValid());
    repeater.prefabReferences.pop_back();
    EXPECT_EQ(repeater.GetRandomReference(), repeater.prefabReferences[0]);
}

}  // namespace
}  // namespace Korvel
