/*
 * Runs particle systems and trails for fixed spans of time and checks what is alive, visible and
 * drawn. The fixture sets up a camera before each test, because the drawn output is read from the
 * first view of a built frame.
 */
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/particles/trail_renderer.h"
#include "engine/render/rendering.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using Testing::IsNear;

class ParticlesTest : public Testing::WorldTest {
protected:
    ParticlesTest() { Spawn(R"({"position": [0, 0, -30], "Camera": {}})"); }

    // The settings follow a comma, so they must hold at least one key.
    Ref<ParticleSystem> Playing(const std::string& settings) {
        return Spawn<ParticleSystem>(R"({"ParticleSystem": {"playOnEnable": true, )" + settings + "}}");
    }
    static const DrawList& Drawn() { return World::Get<Rendering>().BuildFrame().views.at(0).draws; }
};

TEST_F(ParticlesTest, EmissionDoesNotDependOnTheFrameRate) {
    // Counts after 2 seconds. The burst at 2.5 comes too late, so 5 + 3 = 8. A rate of 10.5 for
    // one second gives 10 whole particles. A loop of 0.3 starts seven times, from 0 to 1.8, with 2
    // each. The last is held at its maximum.
    const std::pair<std::string, int> cases[] = {
        {R"("burst": 5, "bursts": [[0.4, 3], [2.5, 100]])", 8},
        {R"("rate": 10.5, "duration": 1, "delay": 0.3)", 10},
        {R"("loop": true, "duration": 0.3, "burst": 2)", 14},
        {R"("burst": 900, "maxParticles": 20)", 20},
    };
    for (const auto& [settings, count] : cases) {
        for (const int frames : {8, 120}) {
            // A lifetime of 9 outlasts the run, so the particles alive are all that were emitted.
            const Ref<ParticleSystem> system = Playing(R"("lifetime": 9, )" + settings);
            Step(frames, 2.0f / frames);
            EXPECT_EQ(std::ssize(system->Particles()), count) << settings << " in " << frames;
        }
    }
}

TEST_F(ParticlesTest, AStoppedSystemPlaysUntilItsLastParticleIsGoneAndThenDrawsNothing) {
    const RandomGenerator gameRandom = Random::State();
    const auto parent = Spawn<ParticleSystem>(R"({"ParticleSystem": {"burst": 1},
        "children": {"Smoke": {"ParticleSystem": {"loop": true, "rate": 60, "lifetime": [0.4, 0.5]}}}})");
    const auto smoke = parent->GetTransform().Find("Smoke")->GetComponent<ParticleSystem>();
    parent->Play();
    RunFor(2);
    EXPECT_FALSE(parent->IsPlaying());
    // Four vertices for each particle, and only the child's: the parent's single one has died by
    // now.
    EXPECT_EQ(Drawn().Vertices().size(), 4 * smoke->Particles().size());

    parent->Stop();
    // The last particles live 0.4 to 0.5 seconds, so some remain after 0.3 and none after 0.6.
    RunFor(0.3f);
    EXPECT_TRUE(smoke->IsPlaying());
    RunFor(0.3f);
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_FALSE(smoke->IsVisible());
    // Particles must not draw from the game's random numbers, or an effect would change the course
    // of the game.
    EXPECT_EQ(Random::State(), gameRandom);
}

TEST_F(ParticlesTest, ParticlesStayInTheWorldUnlessTheyAreLocal) {
    const std::string upward = R"("burst": 1, "shape": "Cone", "angle": 0, "speed": 2, "lifetime": 9)";
    for (const bool local : {false, true}) {
        const auto system = Playing(upward + (local ? R"(, "local": true)" : ""));
        // Lets the burst happen at the origin before the object moves away.
        Step();
        system->GetTransform().SetPosition({5, 0, 0});
        Step(60);
        // Sixty steps make one second, so at speed 2 the particle has risen by 2.
        EXPECT_THAT(system->WorldBounds().center, IsNear(Vector3(local ? 5 : 0, 2, 0)));

        system->GetSceneObject().SetActive(false);
        system->Play();
        EXPECT_FALSE(system->IsPlaying());
    }
}

TEST_F(ParticlesTest, ATrailCoversItsTimeAndRunsOutAfterEmission) {
    const auto trail = Spawn<TrailRenderer>(R"({"TrailRenderer": {"time": 0.5, "minDistance": 0.7}})");
    for (int frame = 1; frame <= 60; ++frame) {
        trail->GetTransform().SetPosition({frame / 6.0f, 0, 0});
        Step();
    }
    // The trail moves 10 units a second, so its last 0.5 seconds reach from 5 to 10, oldest end
    // first. That end is held to 0.01 even though points are laid at least 0.7 apart.
    EXPECT_NEAR(Drawn().Vertices().front().position.x, 5, 0.01f);
    EXPECT_NEAR(Drawn().Vertices().back().position.x, 10, 0.1f);

    trail->SetEmitting(false);
    RunFor(0.3f);
    EXPECT_TRUE(trail->IsVisible());
    RunFor(0.3f);
    EXPECT_FALSE(trail->IsVisible());
}

}  // namespace
}  // namespace Korvel
