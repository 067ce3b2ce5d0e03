/*
 * Drops coins into a level whose player keeps score, touches them with a short-lived ball and
 * checks score, signals, effect, collider and animations. The fixture registers the level and
 * player types and the coin prefab first, since the levels it plays refer to them by name. Each
 * coin has its own x position and is wired to one probe, so a touch can be aimed by index and its
 * signal read back. Simulation moves only when a test steps it, so results are read after
 * stepping.
 */
#include "animation/a_animation.h"
#include "components/collectables/collectable_behaviour.h"
#include "components/register_types.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "level/player/score_keeper.h"
#include "support/level_test.h"

namespace Korvel::HyperCasualSetup {
namespace {

using ::testing::ElementsAre;
using Testing::Probe;

/// A level player that keeps a score, as the game's does.
class ScoringPlayer final : public Core::LevelPlayer, public Core::IScoreKeeper {
public:
    static void Describe(Fields<ScoringPlayer>& fields) { fields.Base<Core::LevelPlayer>(); }

    float Score() const override { return score; }
    void SetScore(float value) override { score = value; }
    float TotalScore() const override { return total; }
    void SetTotalScore(float value) override { total = value; }

    float score = 0;
    float total = 0;
};

class ScoringLevel final : public Core::Level {
public:
    static void Describe(Fields<ScoringLevel>& fields) { fields.Base<Core::Level>(); }
    // Makes the level use the scoring player; without it the cast in Scorer() would throw.
    const ClassInfo& PlayerType() const override { return ClassOf<ScoringPlayer>(); }
};

class CollectableTest : public Testing::LevelTest {
protected:
    CollectableTest() : LevelTest(RegisterComponentTypes) {
        Assets().Types().Add<ScoringLevel>("ScoringLevel").Add<ScoringPlayer>("ScoringPlayer");
        Assets().AddText("sparks", R"({"BasicReusableItem": {"mainObject": "#Sparks"}, "children": {"Sparks": {}}})");
        // The mask -9 has every bit set except bit 3 (value 8), so only layer 3 is ignored. The
        // single weight 3 belongs to animation 0; animation 2 has none listed and is chosen as if
        // it had 1.
        Assets().AddText("coin", R"({
            "CollectableBehaviour": {"animation": ".", "collider": ".", "collectedAnimation": 1, "availableScore": 5,
                                     "cycleAnimations": [0, 2], "cycleAnimationWeights": [3], "takeEffect": "sparks",
                                     "layerMask": -9},
            "CircleCollider2D": {"isTrigger": true},
            "AnimatorAdapter": {"animator": ".", "animations": ["spin", "taken", "wobble"]},
            "Animator": {"controller": {"states": {"rest": {}, "spin": {"length": 0.1, "next": "rest"},
                                                   "taken": {"length": 0.5, "next": "rest"},
                                                   "wobble": {"length": 0.1, "next": "rest"}}}}})");
    }

    /// Coins of these settings, one for each entry, each at its own x; their output 0 goes to the probe.
    void PlayCoins(std::vector<std::string_view> settings) {
        std::string placed;
        for (std::size_t index = 0; index < settings.size(); ++index) {
            // Each entry is spliced in as raw JSON members that override the prefab's, and ends
            // with a comma because the probe always follows.
            placed += fmt::format(R"("coin{0}": {{"type": "PrefabSpawnerComponent", "res": {{"template": "coin",
                                     "CollectableBehaviour": {{{1}}}}}, "position": [{2}, 0, 0]}},)",
                                  index, settings[index], 10 * index);
        }
        Play(fmt::format(R"({{{} "probe": {{"type": "Probe"}}}})", placed), "ScoringLevel");
        // Touch() aims at x = 10 * index, so this list has to come back in the order in which the
        // coins were placed.
        coins = Scene::FindComponents<CollectableBehaviour>();
        for (const Ref<CollectableBehaviour>& coin : coins) {
            coin->SetConnections({});
            coin->Connections()->AddConnection({.output = 0, .target = ProbeId()});
        }
    }
    ElementReference ProbeId() const {
        // The probe is placed last, so its id is the last index: with two coins there are three
        // components and the probe is 2.
        return ElementReference(static_cast<int>(player->RootComponents()->size()) - 1);
    }
    std::vector<Ref<CollectableBehaviour>> coins;

    ScoringPlayer& Scorer() const { return dynamic_cast<ScoringPlayer&>(*player); }
    CollectableBehaviour& Coin(std::size_t index = 0) const { return *coins.at(index); }
    /// Puts a kinematic ball on a layer where a coin is.
    void Touch(std::size_t coin, int layer = 0) {
        const Ref<RigidBody2D> ball = Spawn<RigidBody2D>(fmt::format(
            R"({{"layer": {}, "RigidBody2D": {{"bodyType": "Kinematic"}}, "CircleCollider2D": {{}}}})", layer));
        ball->SetPosition({10.0f * static_cast<float>(coin), 0});
        // One physics step registers the contact. The ball is then destroyed and another step run,
        // so the next touch starts with no ball left on the coin.
        Step(1, Time::FixedDelta());
        Destroy(ball->GetSceneObject());
        Step(1, Time::FixedDelta());
    }
};

TEST_F(CollectableTest, ACoinScoresOncePlaysItsEffectAndSwitchesOffAfterItsAnimation) {
    PlayCoins({"", R"("type": 1)"});
    // Both coins carry an availableScore of 5, but the one of type 1 is not counted, so the total
    // is 5 and not 10.
    EXPECT_EQ(Scorer().total, 5);

    // Layer 3 is the one the coin's mask leaves out, so this ball must pass unnoticed.
    Touch(0, 3);
    EXPECT_FALSE(Coin().IsCollected());
    Touch(0);
    EXPECT_TRUE(Coin().IsCollected());
    EXPECT_EQ(Scorer().score, 1);
    EXPECT_TRUE(Coin().takeEffect.HasItem());
    EXPECT_FALSE(Coin().ColliderEnabled());
    ASSERT_EQ(Placed<Testing::Probe>().signals.size(), 1u);
    EXPECT_EQ(Placed<Testing::Probe>().signals[0].value, Value(Coin().GetTransform()));

    // Collecting switched the collider off. Turning it on again lets the second ball reach the
    // coin, which shows that the collected state itself prevents another point.
    Coin().SetColliderEnabled(true);
    Touch(0);
    EXPECT_EQ(Scorer().score, 1);
    // Only a few physics steps have passed since collection, so the 0.5 second "taken" animation
    // is still running and holds the coin active.
    EXPECT_TRUE(Coin().GetSceneObject().IsActiveSelf());
    RunFor(0.5f);
    EXPECT_FALSE(Coin().GetSceneObject().IsActiveSelf());

    // Another type scores nothing, but still signals and plays its effect.
    Touch(1);
    EXPECT_EQ(Scorer().score, 1);
    EXPECT_EQ(Scorer().total, 5);
    EXPECT_EQ(Placed<Testing::Probe>().signals.size(), 2u);
    EXPECT_TRUE(Coin(1).takeEffect.HasItem());
}

TEST_F(CollectableTest, WithoutACollectAnimationACoinSwitchesOffAtOnceWithoutAnEffect) {
    // An index of -1 selects no animation, so there is nothing to wait for and the coin is already
    // off when Touch() returns.
    PlayCoins({R"("collectedAnimation": -1)"});
    Touch(0);
    EXPECT_EQ(Scorer().score, 1);
    EXPECT_FALSE(Coin().GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(Coin().takeEffect.HasItem());
}

TEST_F(CollectableTest, IdleAnimationsAreChosenByWeight) {
    PlayCoins({R"("randomSpeedDelta": 0)"});
    std::map<int, int> chosen;
    int last = -1;
    for (int frame = 0; frame < 3000; ++frame) {
        Step();
        const Ref<Animation::AnimationState> state = Coin().animation->GetCurrent();
        const int playing = state ? state->animationId : -1;
        // A play is counted when the id changes to a real one. The same animation chosen twice in
        // a row counts twice only if a frame without a state, seen as -1, lies between.
        if (playing != last && playing >= 0) ++chosen[playing];
        last = playing;
    }
    const int total = chosen[0] + chosen[2];
    ASSERT_GT(total, 200);
    // Weights 3 and 1 give 3 / (3 + 1) = 0.75. With over 200 plays the standard error is at most
    // about 0.03, so 0.08 leaves room for chance.
    EXPECT_NEAR(static_cast<float>(chosen[0]) / static_cast<float>(total), 0.75f, 0.08f);
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup
