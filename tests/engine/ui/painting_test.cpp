/*
 * Builds frames without showing them and judges the draw lists: how much area the triangles cover,
 * how many vertices there are, and where they lie. Area weighted by opacity lets one number check
 * shape, fill, mask and fade alike. The text tests also check when the glyph atlas comes into
 * being and what its texture holds.
 */
#include "engine/core/screen.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text.h"
#include "support/test_world.h"

namespace Korvel::UI {
namespace {

using UiPainting = Testing::WorldTest;

/// The area of the triangles, weighted by their opacity.
float Coverage(const DrawList& list) {
    float sum = 0;
    // Three indices make a triangle. Half the length of the cross product is its area whatever its
    // winding, and the mean of the three alpha bytes over 255 weights it. Overlapping triangles
    // count twice.
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
        const auto corner = [&](int n) { return list.Vertices()[list.Indices()[i + n]]; };
        const Vector3 normal =
            Vector3::Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        sum += normal.Magnitude() / 2 * (corner(0).color.a + corner(1).color.a + corner(2).color.a) / (3 * 255);
    }
    return sum;
}

TEST_F(UiPainting, CardsCoverWhatTheirShapeFillMaskAndFadeLeave) {
    Screen::Resize(450, 800);
    const std::pair<std::string, float> cases[] = {
        {R"("Image": {})", 10000},
        {R"("Image": {"radius": 999, "border": 4})", 2500 * Math::Pi},
        {R"("Image": {"fillAmount": 0.3})", 3000},
        {R"("Image": {"fillAmount": 0.625, "fill": "Clockwise"})", 6250},
        {R"("Image": {"color": "#ffffff80"}, "CanvasGroup": {"alpha": 0.5})", 2500},
        {R"("Mask": {}, "children": {"Part": {"RectTransform": {"size": 100, "position": 50}, "Image": {}}})", 2500},
    };
    for (const auto& [components, expected] : cases) {
        const auto canvas =
            Spawn(R"({"Canvas": {}, "children": {"Box": {"RectTransform": {"size": 100}, )" + components + "}}}");
        // The tolerance of 40 leaves room for alpha rounded to bytes and a circle made of straight
        // edges.
        EXPECT_NEAR(Coverage(World::Get<Rendering>().BuildFrame().overlay), expected, 40) << components;
        // The overlay gathers all canvases, so this one must go before the next case is measured.
        DestroyImmediately(canvas);
    }
}

TEST_F(UiPainting, ASpriteKeepsItsShapeOrItsBorder) {
    Screen::Resize(450, 800);
    Texture picture(40, 20);
    const auto root = Spawn(R"({"Canvas": {}, "children": {
        "Box": {"RectTransform": {"anchor": "BottomLeft", "size": 100}, "Image": {"preserveAspect": true}}}})");
    root->GetComponentInChildren<Image>()->sprite = picture;
    // The picture is twice as wide as high, so in a square of 100 it covers 100 by 50.
    EXPECT_FLOAT_EQ(Coverage(World::Get<Rendering>().BuildFrame().overlay), 100 * 50);

    picture.border = {10, 5, 10, 5};
    const DrawList& sliced = World::Get<Rendering>().BuildFrame().overlay;
    // With a border the picture is cut into nine patches of four vertices each and fills the box,
    // no longer keeping its aspect.
    ASSERT_EQ(sliced.Vertices().size(), 9 * 4u);
    const auto& insideCorner = sliced.Vertices()[2];
    EXPECT_EQ(insideCorner.position.XY(), Vector2(10, 5));
    // The border as a share of the picture: 10 / 40 and 5 / 20.
    EXPECT_EQ(insideCorner.uv, Vector2(0.25f, 0.25f));
}

TEST_F(UiPainting, TextStandsInTheWorldAndMakesGlyphsOnlyWhenDrawn) {
    Spawn(R"({"Camera": {}})");
    Spawn(R"({"position": [0, 0, 5], "Text": {"text": "+ 8", "fontSize": 1}})");
    Spawn(R"({"position": [0, 0, -50], "Text": {"text": "behind", "fontSize": 1}})");
    Step();
    // A frame of game time alone must not create the atlas; building a render frame does.
    EXPECT_FALSE(World::Find<GlyphAtlas>());

    const RenderFrame& frame = World::Get<Rendering>().BuildFrame();
    // Two quads: the space draws nothing, and the text at z -50 is behind the camera.
    EXPECT_EQ(frame.views.at(0).draws.Vertices().size(), 2 * 4u);
    EXPECT_TRUE(frame.overlay.Vertices().empty());
}

TEST_F(UiPainting, ACharacterThatTheTypefaceLacksIsLeftOut) {
    // If the typeface had this character, the comparison below would prove nothing.
    EXPECT_FALSE(World::Get<Font>().Has(U'\u2764'));
    Spawn(R"({"Camera": {}})");
    const auto shown = [&](const std::string& text) {
        const Ref<Text> label = Spawn<Text>(R"({"position": [0, 0, 5], "Text": {"fontSize": 1}})");
        label->SetText(text);
        Step();
        const std::pair result(Coverage(World::Get<Rendering>().BuildFrame().views.at(0).draws), label->ShownArea());
        DestroyImmediately(Ref(label->GetSceneObject()));
        return result;
    };
    const auto [plainCover, plainArea] = shown("+8");
    const auto [heartsCover, heartsArea] = shown("+\u2764\u27648");
    EXPECT_NEAR(heartsCover, plainCover, 1e-4f);
    EXPECT_EQ(heartsArea.Size(), plainArea.Size());
}

TEST_F(UiPainting, TheFieldOfALetterIsInsideOnItsStrokeOnly) {
    GlyphAtlas& atlas = World::Get<GlyphAtlas>();
    const Rect uv = atlas.Get(U'O').uv;
    const Ref<Texture> texture = atlas.GetTexture();
    const auto row = Math::ToInt(uv.Center().y * texture->Height());

    std::string crossings;
    // Walks the row of texels through the letter's middle and notes a side only when it changes.
    // Alpha above one half counts as inside, so an O reads outside, stroke, hole, stroke, outside.
    for (int x = Math::ToInt(uv.XMin() * texture->Width()); x < uv.XMax() * texture->Width(); ++x) {
        const char side = texture->GetPixel(x, row).a > 0.5f ? '#' : '.';
        if (!crossings.ends_with(side)) crossings += side;
    }
    EXPECT_EQ(crossings, ".#.#.");
}

}  // namespace
}  // namespace Korvel::UI
