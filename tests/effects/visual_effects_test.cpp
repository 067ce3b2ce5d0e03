/*
 * Steps small scenes frame by frame to check when visual effects count as active, what they draw
 * and where. Particle and trail effects are played and stopped through their components, mesh
 * trails are read from the draws of a built frame, and splats from the mesh they write. The
 * splatter tests own their emitter as a plain object, so they call Initialize, Emit and UpdateMesh
 * themselves, in that order.
 */
#include "effects/register_types.h"
#include "effects/visual/mesh_trail.h"
#include "effects/visual/particle_effect.h"
#include "effects/visual/splatter_particles.h"
#include "effects/visual/trail_effect.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using Testing::IsNear;

class VisualEffectsTest : public Testing::WorldTest {
protected:
    VisualEffectsTest() : WorldTest(RegisterEffectTypes) {}

    void AddCamera() { Spawn(R"({"position": [0, 0, -30], "Camera": {}})"); }
};

TEST_F(VisualEffectsTest, AParticleEffectDrivesOnlyItsListedSystems) {
    // "." lists the effect's own object, so the system on the child stays out of its control.
    // Looping keeps the emission from ending by itself before Stop.
    const auto effect = Spawn<ParticleEffect>(R"({"ParticleEffect": {"effects": ["."]},
        "ParticleSystem": {"loop": true, "rate": 60}, "children": {"Other": {"ParticleSystem": {"burst": 1}}}})");
    // The second run shows that an effect stopped immediately can be played again.
    for (int run = 0; run < 2; ++run) {
        effect->Play();
        Step(10);
        effect->Stop();
        EXPECT_TRUE(effect->IsActive());
        effect->StopImmediately();
        EXPECT_FALSE(effect->IsActive());
    }
    EXPECT_FALSE(effect->GetTransform().Find("Other")->GetComponent<ParticleSystem>()->IsPlaying());
}

TEST_F(VisualEffectsTest, ATrailEffectIsActiveFromPlayUntilItHasFaded) {
    AddCamera();
    const auto effect = Spawn<TrailEffect>(R"({"TrailEffect": {}, "TrailRenderer": {"time": 0.2}})");
    Step(2);
    EXPECT_FALSE(effect->IsActive());

    effect->Play();
    Step(2);
    effect->Stop();
    EXPECT_TRUE(effect->IsActive());
    // 0.3 s outlasts the trail's time of 0.2 s, so what was drawn before Stop has faded.
    RunFor(0.3f);
    EXPECT_FALSE(effect->IsActive());
}

TEST_F(VisualEffectsTest, GhostsAreSpreadOverTheTrailsTime) {
    AddCamera();
    // The renderer itself is disabled, which leaves the ghosts as the only meshes in the frame.
    const auto mover = Spawn(R"({"MeshRenderer": {"mesh": {"box": 1}, "enabled": false}, "MeshRendererTrail":
        {"target": ".", "renderData": {"time": 1, "shadowCount": 2, "color": ["#ff0000", "#0000ff"]}}})");
    for (int frame = 1; frame <= 8; ++frame) {
        mover->GetTransform().SetPosition({static_cast<float>(frame), 0, 0});
        Step(1, 0.25f);
    }
    const std::vector<MeshDraw>& ghosts = World::Get<Rendering>().BuildFrame().views.at(0).draws.Meshes();
    ASSERT_EQ(ghosts.size(), 2u);
    // Two ghosts over 1 s lie 0.5 s apart, which is two frames of 0.25 s. With the mover at 8 they
    // stand at 6 and 4, and the colors run from red for the newer to blue for the older.
    EXPECT_EQ(ghosts[0].localToWorld.Position().x, 6);
    EXPECT_EQ(ghosts[0].appearance.color, Color::Red());
    EXPECT_EQ(ghosts[1].localToWorld.Position().x, 4);
    EXPECT_EQ(ghosts[1].appearance.color, Color::Blue());
}

TEST_F(VisualEffectsTest, ASplatFollowsItsParentFadesAndExpires) {
    Texture picture(4, 4);
    Fx::SplatterParticles splats;
    splats.sprites = {picture};
    splats.size = splats.lifeTime = 1;
    splats.fadeInTime = splats.fadeOutTime = 0.5f;
    splats.meshFilter = SceneObject::Create("Splats").AddComponent<MeshRenderer>();
    splats.Initialize();
    // Ages the splats, rebuilds their mesh and returns its data; 0 rebuilds without letting time
    // pass.
    const auto after = [&](int quarterSeconds) -> const MeshData& {
        Step(quarterSeconds, 0.25f);
        splats.UpdateMesh();
        return splats.meshFilter->mesh->Data();
    };

    SceneObject& wall = SceneObject::Create("Wall");
    splats.Emit({1, 0, 0}, wall.GetTransform());
    wall.GetTransform().SetPosition({0, 5, 0});
    // 0.25 s into a fade-in of 0.5 s gives half the opacity.
    EXPECT_EQ(after(1).colors.at(0).a, 0.5f);
    EXPECT_THAT(after(0).CalculateBounds().center, IsNear(Vector3(1, 5, 0)));

    DestroyImmediately(wall);
    // The splat outlives its parent and falls back to the place it was emitted at. Its age is now
    // 1, exactly its lifetime: faded out but still in the mesh, until the next quarter second
    // removes it.
    EXPECT_EQ(after(3).colors.at(0).a, 0);
    EXPECT_THAT(after(0).CalculateBounds().center, IsNear(Vector3(1, 0, 0)));
    EXPECT_EQ(after(1).VertexCount(), 0);
}

TEST_F(VisualEffectsTest, SplatsAreDrawnIntoTheMeshTheirFilterAlreadyShows) {
    Texture picture(4, 4);
    Fx::SplatterParticles splats;
    splats.sprites = {picture};
    splats.size = splats.lifeTime = 1;
    splats.meshFilter = Spawn<MeshRenderer>(R"({"MeshRenderer": {"mesh": {"box": 1}}})");
    const Ref<Mesh> shown = splats.meshFilter->mesh;
    splats.Initialize();
    // Initialize empties the box but keeps the mesh object, so others holding that mesh see the
    // splats too.
    EXPECT_EQ(splats.meshFilter->mesh, shown);
    EXPECT_EQ(shown->Data().VertexCount(), 0);

    splats.Emit({1, 0, 0}, nullptr);
    splats.UpdateMesh();
    EXPECT_EQ(splats.meshFilter->mesh, shown);
    // One splat is a quad of four vertices, and it needs no parent.
    EXPECT_EQ(shown->Data().VertexCount(), 4);
}

TEST_F(VisualEffectsTest, LookAtCameraWaitsForACamera) {
    const auto sign = Spawn(R"({"LookAtCamera": {}})");
    // A frame without a camera has to pass quietly before one appears.
    Step();
    AddCamera();
    Step();
    EXPECT_THAT(sign->GetTransform().Forward(), IsNear(Vector3::Back()));
}

}  // namespace
}  // namespace Korvel
