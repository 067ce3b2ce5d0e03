/*
 * Checks when meshes count as visible, when they are drawn and how a skin deforms, with no window
 * open. The fixture provides a camera at the origin and one shared quad, and the tests place
 * renderers before or behind that camera. What is drawn is counted in a frame built on request,
 * while the notices to renderers are watched through stepped frames.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/rendering.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using testing::ElementsAre;

class RendererTest : public Testing::WorldTest {
protected:
    template <class T = MeshRenderer>
    T& QuadAt(Vector3 position) {
        T& renderer = SceneObject::Create("Quad").AddComponent<T>();
        renderer.mesh = quad;
        renderer.GetTransform().SetPosition(position);
        return renderer;
    }

    static std::size_t MeshesDrawn() { return World::Get<Rendering>().BuildFrame().views.at(0).draws.Meshes().size(); }

    Ref<Camera> camera = Spawn<Camera>(R"({"Camera": {}})");
    Mesh quad{MeshData::Quad()};
};

TEST_F(RendererTest, ReportsVisibilityWithoutAWindow) {
    MeshRenderer& renderer = QuadAt({0, 0, 5});
    std::vector<bool> changes;
    int renders = 0;
    renderer.VisibilityChanged() += Bind(&renderer, [&](bool visible) { changes.push_back(visible); });
    renderer.BeforeRender() += Bind(&renderer, [&](Camera& by) { renders += Ref(by) == camera; });

    Step(2);
    renderer.GetTransform().SetPosition({0, 0, -5});
    Step(2);
    renderer.GetTransform().SetPosition({0, 0, 5});
    // A mask of 2 is the bit of layer 1 alone, so the quad stays hidden before the camera until
    // its layer changes.
    camera->cullingMask = 2;
    EXPECT_FALSE(renderer.IsVisible());
    renderer.GetSceneObject().SetLayer(1);
    EXPECT_TRUE(renderer.IsVisible());
    Step();
    renderer.SetEnabled(false);

    // Seen at first, lost behind the camera, seen again on layer 1, and lost when disabled. The
    // frames with it in view are two and then one, which makes 3 renders.
    EXPECT_THAT(changes, ElementsAre(true, false, true, false));
    EXPECT_EQ(renders, 3);
}

TEST_F(RendererTest, ANoticeMayDestroyItsRenderer) {
    for (int i = 0; i < 2; ++i) {
        MeshRenderer& renderer = QuadAt({0, 0, 5});
        // The object goes away while the renderers are being told of their visibility, so that
        // pass must cope with losing the one it is at. The failure below fires if a destroyed
        // renderer is still announced for rendering.
        renderer.VisibilityChanged() += Bind(&renderer, [&renderer](bool visible) {
            if (visible) DestroyImmediately(renderer.GetSceneObject());
        });
        renderer.BeforeRender() += Bind(camera.Get(), [](Camera&) { ADD_FAILURE(); });
    }
    // Made after the two that vanish, so it shows that their loss makes the pass skip nobody.
    MeshRenderer& survivor = QuadAt({0, 0, 5});

    Step(2);
    EXPECT_EQ(MeshesDrawn(), 1u);
    survivor.SetEnabled(false);
    EXPECT_EQ(MeshesDrawn(), 0u);
}

TEST_F(RendererTest, DrawsWhatIsOutOfViewOnlyForItsShadow) {
    // Too far behind the camera for even its shadow to matter; it adds nothing to the counts
    // below.
    QuadAt({0, 0, -30});
    MeshRenderer& overhead = QuadAt({-2, 8, 3});
    ASSERT_FALSE(overhead.IsVisible());

    EXPECT_EQ(MeshesDrawn(), 1u);
    overhead.castShadows = false;
    EXPECT_EQ(MeshesDrawn(), 0u);
}

TEST_F(RendererTest, ALooseMeshShowsForOneFrame) {
    World::Get<Rendering>().DrawMesh({.mesh = quad});
    EXPECT_EQ(MeshesDrawn(), 1u);
    Step();
    EXPECT_EQ(MeshesDrawn(), 0u);
}

TEST_F(RendererTest, BlendShapesAndThenBonesDeformASkin) {
    MeshData& data = quad.Edit();
    data.blendShapes = {{"Wide", std::vector(4, Vector3(2, 0, 0))}};
    data.bindPoses = {Matrix4x4::Identity(), Matrix4x4::Translate({0, -1, 0})};
    // The vertices follow the first bone, the second, both by halves, and a bone 99 that does not
    // exist.
    data.boneWeights = {{{0}, {1}}, {{1}, {1}}, {{0, 1}, {0.5f, 0.5f}}, {{99}, {1}}};
    auto& skin = QuadAt<SkinnedMeshRenderer>({0, 0, 5});
    Transform& tip = SceneObject::Create("Tip", skin.GetTransform()).GetTransform();
    skin.bones = {skin.GetTransform(), tip};
    tip.SetLocalPosition({0, 1, 0});
    // With the tip at y = 1 its bind pose cancels its position, so nothing may move yet.
    EXPECT_EQ(skin.Deformed().Data().positions, data.positions);

    tip.SetLocalPosition({0, 5, 0});
    skin.SetBlendShapeWeight(0, 50);

    // A weight of 50 is half of the shape, which adds 1 to x. The tip has risen by 4 since its
    // bind pose: the second vertex goes from 0.5 to 4.5, the third gets half of that, and the one
    // with the unknown bone keeps its height.
    EXPECT_THAT(skin.Deformed().Data().positions, ElementsAre(Vector3(0.5f, -0.5f, 0), Vector3(0.5f, 4.5f, 0),
                                                              Vector3(1.5f, 2.5f, 0), Vector3(1.5f, -0.5f, 0)));
    EXPECT_EQ(skin.WorldBounds().Max(), Vector3(1.5f, 4.5f, 5));
}

TEST(MeshData, DerivesNormalsAndTangentsFromClockwiseTriangles) {
    MeshData quad = MeshData::Quad();
    // Makes the triangles so small that their cross products are about a millionth long, which
    // must not be taken for zero.
    for (Vector3& position : quad.positions) position *= 0.001f;

    quad.RecalculateNormals();
    quad.RecalculateTangents();

    EXPECT_TRUE(Vector3::Approximately(quad.normals[1], Vector3::Back()));
    EXPECT_TRUE(Vector4::Approximately(quad.tangents[1], {1, 0, 0, -1}));
    // One past the last of the four vertices.
    quad.subMeshes[0][0] = 4;
    EXPECT_THROW(quad.RecalculateNormals(), std::out_of_range);
}

}  // namespace
}  // namespace Korvel
