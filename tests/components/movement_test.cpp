#include "components/movement/movement_module.h"
#include "components/register_types.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "support/level_test.h"

namespace Korvel::Core::Components {
namespace {

using ::testing::ElementsAre;
using Testing::Probe;

class MovementTest : public Testing::LevelTest {
protected:
    MovementTest() : LevelTest(RegisterComponentTypes) {
        Assets().AddText("crate", R"({"RigidBody2D": {"bodyType": "Kinematic"}})");
    }

    /// A module named "move" with these settings, a spawned crate wired to its output 0 and a probe on 1 and 2.
    MovementModuleData& PlayModule(std::string_view settings, std::string_view moreConnections = "") {
        Play(fmt::format(R"({{"move": {{"type": "MovementModule", {},
                                        "connections": ["0 -> crate.4", "1 -> probe.1", "2 -> probe.2"{}]}},
                             "crate": {{"type": "PrefabSpawnerComponent", "res": "crate"}},
                             "probe": {{"type": "Probe"}}}})",
                         settings, moreConnections));
        return Placed<MovementModuleData>();
    }
    /// The spawned crate's body, rather than the ground's under the physics root.
    RigidBody2D& Crate() const {
        for (const Ref<RigidBody2D>& body : Scene::FindComponents<RigidBody2D>()) {
            if (&body->GetTransform() != player->PhysicsRoot().Get()) return *body;
        }
        throw std::logic_error("The crate has no body.");
    }
    void StepPhysics(int steps = 1) { Step(steps, Time::FixedDelta()); }
};

constexpr std::string_view c_fourAlongX = R"("poseCurve": {"x": [[0, 0, 2, 2], [2, 4, 2, 2]]})";

TEST_F(MovementTest, ABodyStopsAtTheEndOnceItsTimeHasPassedIt) {
    MovementModuleData& module =
        PlayModule(fmt::format(R"({}, "autoStart": true, "position": [1, 1, 0])", c_fourAlongX));
    StepPhysics();
    ASSERT_EQ(module.Objects().size(), 1u);

    // The first step collects the crate and moves it. In float steps of 0.02 s, the time passes 2 s in the 101st
    // step; the next one begins beyond the end.
    StepPhysics(100);
    EXPECT_TRUE(Placed<Probe>().signals.empty());
    StepPhysics();
    EXPECT_THAT(Placed<Probe>().Inputs(), ElementsAre(MovementModuleData::PassedEnd));
    EXPECT_THAT(Placed<Probe>().Values(), ElementsAre(0));
    EXPECT_NEAR(Crate().Position().x, 5, 1e-3f);
    StepPhysics();
    EXPECT_EQ(Crate().Velocity(), Vector2());

    Send(module, MovementModuleData::PlayBackward);
    StepPhysics(125);
    EXPECT_THAT(Placed<Probe>().Inputs(), ElementsAre(MovementModuleData::PassedEnd, MovementModuleData::PassedStart));
    EXPECT_NEAR(Crate().Position().x, 1, 1e-3f);
}

TEST_F(MovementTest, ContinuingFromTheEndKeepsGoingAlongTheTurnedPath) {
    PlayModule(R"("autoStart": true, "_mode": "ContinueFromEnd", "_rotation": [0, 0, 90],
                  "poseCurve": {"x": [[0, 0, 2, 2], [2, 4, 2, 2]], "hasAngle": true})");
    // 5 s: two passes, and half of the third.
    StepPhysics(250);
    EXPECT_NEAR(Crate().Position().x, 0, 1e-3f);
    EXPECT_NEAR(Crate().Position().y, 10, 1e-2f);
    EXPECT_NEAR(Crate().Rotation(), 90, 0.01f);
    EXPECT_TRUE(Placed<Probe>().signals.empty());
}

TEST_F(MovementTest, BodiesAddedLaterWaitAtTheirPlaceUntilTheyAreGivenASpeed) {
    MovementModuleData& module = PlayModule(c_fourAlongX, R"(, "0 -> probe.0")");
    Placed<Probe>().answer = "not a body";
    StepPhysics();
    ASSERT_EQ(module.Objects().size(), 2u);
    EXPECT_FALSE(module.Objects()[1].body);
    EXPECT_EQ(Send(module, IMovementModule::SelfInput), Value(module));

    const Ref<RigidBody2D> late = Spawn<RigidBody2D>(R"({"RigidBody2D": {"bodyType": "Kinematic"}})");
    EXPECT_EQ(module.AddBody(late, 0.5f), 2);
    EXPECT_NEAR(late->Position().x, 2, 1e-5f);
    StepPhysics(10);
    EXPECT_NEAR(late->Position().x, 2, 1e-5f);

    // 2.9 selects the late body alone; -1 all of them again.
    Send(module, MovementModuleData::Select, 2.9f);
    Send(module, MovementModuleData::SetTime, 1.5f);
    Send(module, 0);
    StepPhysics();
    EXPECT_NEAR(late->Position().x, 3.04f, 1e-3f);
    EXPECT_EQ(Crate().Position().x, 0);
    Send(module, MovementModuleData::Select, -1.0f);
    Send(module, MovementModuleData::StopMoving);
    StepPhysics(2);
    EXPECT_EQ(late->Velocity(), Vector2());
    EXPECT_FLOAT_EQ(module.GetNormalizedTime(2), 1.52f / 2);
    EXPECT_THROW(module.SetSpeed(3, 1), std::out_of_range);
}

}  // namespace
}  // namespace Korvel::Core::Components
