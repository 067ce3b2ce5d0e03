/*
 * Draws small scenes through the FrameRenderer into an offscreen window and checks the colours of
 * single pixels. Draw() renders a frame, captures it into the fixture's picture and returns the
 * counts of draw calls and triangles; At() then reads that picture in world units. Scenes are
 * built from quads that share one mesh, seen by an orthographic camera at z = -10, so a smaller z
 * is nearer to the viewer. The whole suite runs twice, once for each way of smoothing edges.
 */
#include "host/gl/frame_renderer.h"

#include <fstream>

#include <GLES3/gl31.h>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "host/gl/image_decoder.h"
#include "host/window.h"
#include "support/test_world.h"

namespace Korvel::Host {
namespace {

constexpr int Side = 80;

// Allows three steps of 255 in each channel for rounding in blending and smoothing. Alpha is not
// compared.
MATCHER_P(Shows, hex, "") {
    const Color32 wanted(*Color::Parse(hex));
    return std::abs(arg[0] - wanted.r) <= 3 && std::abs(arg[1] - wanted.g) <= 3 && std::abs(arg[2] - wanted.b) <= 3;
}

/// Looks along +z at the square from (-4, -4) to (4, 4), against black.
class FrameRendererTest : public Testing::WorldTest, public testing::WithParamInterface<AntiAliasing> {
protected:
    FrameRendererTest() {
        Screen::Resize(Side, Side);
        Assets().SetFolder(DataDirectory());
    }

    MeshRenderer& Quad(std::string_view material, Vector3 position, Vector3 scale = {2, 2, 1}) {
        return Quad(LoadText<Material>(fmt::format(R"({{"type": "Material", {}}})", material)), position, scale);
    }
    // All quads point at the fixture's one mesh. That lets them be drawn together, and it makes an
    // edit of the mesh show on each of them.
    MeshRenderer& Quad(Ref<Material> material, Vector3 position, Vector3 scale = {2, 2, 1}) {
        auto& quad = SceneObject::Create("Quad").AddComponent<MeshRenderer>();
        quad.mesh = mesh;
        quad.SetMaterial(material);
        quad.GetTransform().SetPosition(position);
        quad.GetTransform().SetLocalScale(scale);
        return quad;
    }

    // Replaces the picture, so checks made with At() refer to the latest Draw(). Reading the GL
    // error here ties a failure to the frame that caused it.
    RenderStats Draw() {
        const RenderStats stats = renderer.Draw();
        picture = window.Capture();
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return stats;
    }
    // Eight units fill 80 pixels, ten to the unit, with the origin in the middle: (-3, 0.5) is
    // pixel (10, 45), counted from the bottom left.
    Snapshot::Pixel At(float x, float y) const {
        return picture.At(static_cast<int>((x + 4) * 10), static_cast<int>((y + 4) * 10));
    }

    // Comes before the renderer because members are built in this order, and the renderer needs
    // the window's GL context.
    Window window = Window::Offscreen({Side, Side});
    FrameRenderer renderer{GetParam()};
    Snapshot picture;
    Mesh mesh{MeshData::Quad()};
    // The orthographic size is half the height of the view, so 4 shows y from -4 to 4.
    Ref<Camera> camera = Spawn<Camera>(
        R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 4, "background": "#000000"}})");
};

INSTANTIATE_TEST_SUITE_P(Smoothing, FrameRendererTest,
                         testing::Values(AntiAliasing::Multisample, AntiAliasing::EdgeFilter));

TEST_P(FrameRendererTest, LikeMeshesShareADrawCallAndKeepTheirOwnLooks) {
    const Ref<Material> material = Quad(R"("color": "#ff8000", "lit": false)", {-3, 0, 0}).GetMaterial();
    const RenderStats one = Draw();
    // Three ways to change a look without a new material. The appearance's colour replaces the
    // material's, as orange times blue would be black. The renderer's own colour multiplies it,
    // which leaves #008000 of the orange. The flash covers both.
    Quad(material, {-1, 0, 0}).GetAppearance().color = Color::Blue();
    Quad(material, {1, 0, 0}).color = Color::Green();
    Quad(material, {3, 0, 0}).flash = Color::White();
    // Far below the view: it must add neither a draw call nor triangles to the counts.
    Quad(material, {0, -90, 0});

    const RenderStats four = Draw();

    EXPECT_THAT((std::array{At(-3, 0), At(-1, 0), At(1, 0), At(3, 0)}),
                testing::ElementsAre(Shows("#ff8000"), Shows("#0000ff"), Shows("#008000"), Shows("#ffffff")));
    EXPECT_EQ(four.drawCalls, one.drawCalls);
    EXPECT_EQ(four.triangles - one.triangles, 3 * 2 * 2);  // Once in colour, and once as a shadow.
}

TEST_P(FrameRendererTest, ShowsFrontFacesWithSmoothEdgesAndFollowsEdits) {
    // A negative scale mirrors the quad and reverses its winding, yet it must still show its
    // front. The half turn below really does show the back, which is not drawn.
    Quad(R"("lit": false)", {-2, 2, 0}, {-2, 2, 1});
    Quad(R"("lit": false)", {2, 2, 0}).GetTransform().SetEulerAngles({0, 180, 0});
    Quad(R"("lit": false)", {0, -2, 0}).GetTransform().SetEulerAngles({0, 0, 20});
    Draw();
    EXPECT_THAT(At(-2, 2), Shows("#ffffff"));
    EXPECT_THAT(At(2, 2), Shows("#000000"));
    // The quad tilted by 20 degrees is white on black, so greys between 40 and 215 can come only
    // from smoothed edges.
    EXPECT_GT(std::ranges::count_if(picture.pixels, [](auto pixel) { return pixel[0] > 40 && pixel[0] < 215; }), 20);

    mesh.Edit().colors.assign(4, Color::Red());
    Draw();
    EXPECT_THAT(At(-2, 2), Shows("#ff0000"));

    // The mesh has four vertices, so index 1000 points at nothing. The mesh must be left out
    // instead of being drawn, with one error although three quads use it.
    mesh.Edit().subMeshes[0][0] = 1000;
    Draw();
    EXPECT_THAT(At(-2, 2), Shows("#000000"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_P(FrameRendererTest, LightsShadowsAndFog) {
    Spawn(R"({"Environment": {"atmosphere": {"ambientAbove": "#404040", "ambientBelow": "#404040"}}})");
    // The light leans 30 degrees towards +x. The red quad hangs 4 units in front of the yellow
    // one, so its shadow moves by 4 * tan(30°), about 2.3, from x = -2 to about 0.3, where the
    // picture is read. There the ambient #404040 is all that lights the yellow.
    const auto sun = Spawn<Light>(R"({"rotation": [0, 30, 0], "Light": {}})");
    Quad(R"("color": "#ffff00")", {0, -2, 0}, {8, 4, 1});
    Quad(R"("color": "#ff0000")", {-2, -2, -4});
    // Far enough away for the fog to swallow it, so this spot stays black until the fog is
    // switched off below.
    Quad(R"("lit": false)", {0, 2, 200});
    Draw();
    EXPECT_THAT(At(3, -2), Shows("#ffff00"));
    EXPECT_THAT(At(0.3f, -2), Shows("#404000"));
    EXPECT_THAT(At(0, 2), Shows("#000000"));

    World::Get<Rendering>().atmosphere.fog = false;
    sun->intensity = 0;
    // With the sun at zero, red comes from the ambient light alone, while the strong green light
    // fills its channel to the top. The shadowed spot is about 2.9 units from this light, outside
    // its range of 2, and keeps the ambient colour.
    Spawn(R"({"position": [3, -2, -1], "Light": {"type": "Point", "color": "#00ff00", "range": 2, "intensity": 9}})");
    Draw();
    EXPECT_THAT(At(3, -2), Shows("#40ff00"));
    EXPECT_THAT(At(0.3f, -2), Shows("#404000"));
    EXPECT_THAT(At(0, 2), Shows("#ffffff"));
}

TEST_P(FrameRendererTest, FogFadesIntoTheSkyBehind) {
    Spawn(R"({"Environment": {"atmosphere": {"skyTop": "#0000ff", "skyBottom": "#00ff00", "skySpread": 10}}})");
    camera->orthographic = false;
    // Without a background colour the camera shows the sky, which is what the fog has to fade
    // into.
    camera->background.reset();
    // Spans x from 0 to 200 and so covers the right half of the view. Both halves must still show
    // the same sky colours.
    MeshRenderer& wall = Quad(R"("color": "#ff0000")", {100, 0, 150}, {200, 400, 1});

    const RenderStats hidden = Draw();

    for (const float x : {-2.0f, 2.0f}) {
        EXPECT_THAT(At(x, 3), Shows("#0000ff"));
        EXPECT_THAT(At(x, -3), Shows("#00ff00"));
    }
    // Wholly past the fog's end, it isn't even drawn; a little nearer, it is.
    wall.GetTransform().SetPosition({100, 0, 100});
    EXPECT_EQ(Draw().triangles, hidden.triangles + 2);
}

TEST_P(FrameRendererTest, BlendsByOrderAndThenFromFarToNear) {
    // Half-transparent red over the blue behind it gives 128 red and 127 blue, or #80007f. The
    // blue was created later but lies farther away, so it has to be drawn first for this to come
    // out.
    Quad(R"("color": "#ff000080", "lit": false, "blend": "Alpha")", {0, 0, 0}, {8, 2, 1});
    MeshRenderer& behind = Quad(R"("color": "#0000ff", "lit": false, "blend": "Alpha")", {0, 0, 3}, {4, 2, 1});
    // Added to the half red that is already there, which turns #800000 into #80ff00.
    Quad(R"("color": "#00ff00", "lit": false, "blend": "Additive")", {3, 0, -1});
    // Opaque and in front, so it hides the red band although blended meshes come after it.
    Quad(R"("lit": false)", {-3, 0, -1});
    Draw();
    EXPECT_THAT(At(0, 0), Shows("#80007f"));
    EXPECT_THAT(At(3, 0), Shows("#80ff00"));
    EXPECT_THAT(At(-3, 0), Shows("#ffffff"));

    // The order counts before the distance: the blue is now drawn last and, being opaque in
    // colour, covers the red from behind.
    behind.sortingOrder = 1;
    Draw();
    EXPECT_THAT(At(0, 0), Shows("#0000ff"));
}

TEST_P(FrameRendererTest, ImageFilesShowUprightAsSpritesAndTextures) {
    // Red above blue, as y points down in SVG. Twenty pixels at ten to the unit make a sprite two
    // units high, so y = 0.5 falls into its upper half.
    std::ofstream(DataDirectory() / "flag.svg") << R"(<svg width="20" height="20" data-pixels-per-unit="10"
        data-wrap="Repeat"><rect width="20" height="10" fill="red"/><rect y="10" width="20" height="10" fill="blue"/></svg>)";
    Spawn(R"({"position": [-3, 0, 0], "SpriteRenderer": {"sprite": "flag.svg"}})");
    Spawn(R"({"position": [-1, 0, 0], "SpriteRenderer": {"sprite": "flag.svg", "flipY": true}})");
    // At y = 0.5 the quad would read the texture at v = 0.75. The offset makes that 1.25, which
    // wraps to 0.25 in the blue half, so this also needs the Repeat mode.
    Quad(R"("texture": "flag.svg", "lit": false)", {1, 0, 0}).GetAppearance().textureOffset = Vector2(0, 0.5f);
    Draw();
    EXPECT_THAT(At(-3, 0.5f), Shows("#ff0000"));
    EXPECT_THAT(At(-1, 0.5f), Shows("#0000ff"));
    EXPECT_THAT(At(1, 0.5f), Shows("#0000ff"));

    picture.SavePng(DataDirectory() / "shot.png");
    World::Provide<IImageDecoder>(std::make_shared<ImageDecoder>());
    // The pixel that At(-3, 0.5) read above, so saving and decoding must keep the picture upright.
    // The decoder has to be provided before the load.
    EXPECT_EQ(Assets().Load<Texture>("shot.png")->GetPixel(10, 45), Color::Red());
}

TEST_P(FrameRendererTest, ACameraDrawsItsLayersIntoATexture) {
    // The mask has one bit per layer: 2 takes in layer 1 alone, and the main camera's 1 takes in
    // layer 0 alone.
    const auto preview = Spawn<Camera>(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "cullingMask": 2,
        "background": "#00000000", "targetTexture": {"type": "RenderTexture", "size": [32, 32]}}})");
    camera->cullingMask = 1;
    camera->background = Color::Blue();
    Quad(R"("color": "#00ff00", "lit": false)", {0, 3, 0}, {20, 6, 1}).GetSceneObject().SetLayer(1);
    // Shows what the preview camera sees. A single Draw() has to be enough, so the preview must be
    // rendered before the main camera uses its texture.
    Quad(R"("lit": false, "blend": "Alpha")", {}, {4, 4, 1}).GetAppearance().texture = preview->targetTexture;

    Draw();

    // Green fills the upper half of the preview; its lower half is transparent and lets the blue
    // through. At y = 3, outside this quad, the main camera must not show the green mesh itself.
    EXPECT_THAT(At(0, 1), Shows("#00ff00"));
    EXPECT_THAT(At(0, -1), Shows("#0000ff"));
    EXPECT_THAT(At(0, 3), Shows("#0000ff"));
}

TEST_P(FrameRendererTest, TheOverlayClipsMergesAndOutlinesDistanceFields) {
    Texture ramp(Side, 1, TextureFormat::Alpha8);
    // Alpha rises evenly from left to right, a distance field whose edge, at one half, lies in the
    // middle of the picture.
    for (int x = 0; x < Side; ++x) ramp.EditBytes()[x] = static_cast<std::uint8_t>(255 * x / Side);
    // A strip as wide as the picture and 20 pixels high, in pixels counted from the bottom.
    const auto band = [](float bottom, Color32 color) {
        return std::array<DrawVertex, 4>{{{{0, bottom, 0}, {0, 0}, color},
                                          {{0, bottom + 20, 0}, {0, 1}, color},
                                          {{Side, bottom + 20, 0}, {1, 1}, color},
                                          {{Side, bottom, 0}, {1, 0}, color}}};
    };
    World::Get<Rendering>().onDrawOverlay += Bind(&ramp, [&](DrawList& list) {
        const TriangleStyle leftHalf{.scissor = Rect(0, 0, Side / 2, Side)};
        list.AddQuads(leftHalf, band(0, {0, 255, 0}));
        list.AddQuads({.texture = ramp, .distanceField = DistanceField{{255, 0, 0}, 0.25f}}, band(60, {}), {}, {1});
        // Dilation moves the edge outwards: at pixel 30 the ramp holds about 0.375, and 0.25 more
        // lifts it over one half, so the spot is filled.
        list.AddQuads({.texture = ramp, .distanceField = DistanceField{.dilation = 0.25f}}, band(40, {}), {}, {1});
        list.AddQuads(leftHalf, band(20, {0, 0, 255, 128}));
    });
    // The overlay must be drawn even when no camera is enabled.
    camera->SetEnabled(false);

    // Four additions, two draw calls: the clipped bands go together although one is added last,
    // and so do the ramp bands, whose distance field settings differ.
    EXPECT_EQ(Draw().drawCalls, 2);

    EXPECT_THAT((std::array{At(-1, -3), At(1, -3), At(-1, -1)}),
                testing::ElementsAre(Shows("#00ff00"), Shows("#000000"), Shows("#000080")));
    // The ramp is about 0.125, 0.375 and 0.625 at pixels 10, 30 and 50. An outline of 0.25 reaches
    // from 0.25 up to the edge at 0.5, so these are outside, outline and fill.
    EXPECT_THAT((std::array{At(-3, 3), At(-1, 3), At(1, 3)}),
                testing::ElementsAre(Shows("#000000"), Shows("#ff0000"), Shows("#ffffff")));
    EXPECT_THAT(At(-1, 1), Shows("#ffffff"));
}

}  // namespace
}  // namespace Korvel::Host
