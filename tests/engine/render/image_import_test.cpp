/*
 * Writes small image files into the data directory and loads them back as sprites, to check the
 * measures read from an SVG root and the refusal of unusable files.
 */
#include <fstream>

#include "engine/render/texture.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

class ImageImportTest : public Testing::WorldTest {
protected:
    Ref<Sprite> Import(const std::string& name, std::string_view content) {
        Assets().SetFolder(DataDirectory());
        // The stream is a temporary that closes at the end of this statement, so the content is on
        // disk before it is loaded.
        std::ofstream(DataDirectory() / name) << content;
        return Assets().Load<Sprite>(name);
    }
};

TEST_F(ImageImportTest, AnSvgFileIsASpriteWithTheMeasuresOfItsRoot) {
    const Ref<Sprite> sprite = Import("card.svg", R"(<?xml version="1.0"?><svg stroke-width="3" viewBox="0 0 10 20"
        width='64px' data-border="1 2 3 4" data-pivot="0" data-pixels-per-unit="10"><rect height="5"/></svg>)");

    // The width attribute beats the viewBox's 10, while the missing height falls back to its 20.
    // Neither stroke-width nor the inner rect's height may be mistaken for a measure.
    EXPECT_EQ(sprite->GetTexture()->Size(), Vector2Int(64, 20));
    EXPECT_EQ(sprite->border, Vector4(1, 2, 3, 4));
    // At 10 pixels per unit, 64 by 20 pixels make 6.4 by 2 units, and a pivot of 0 puts the lower
    // corner at the origin.
    EXPECT_EQ(sprite->GetBounds().Max(), Vector3(6.4f, 2, 0));
    EXPECT_EQ(LoadText<Sprite>(R"({"type": "Sprite", "texture": "card.svg", "rect": [16, 5, 32, 10]})")->UvRect(),
              Rect(0.25f, 0.25f, 0.5f, 0.5f));
}

TEST_F(ImageImportTest, RejectsFilesThatGiveNoSaneSize) {
    for (const char* svg : {"", "<svg>", R"(<svg width="100%" height="5">)", R"(<svg width="1e9" height="5">)",
                            R"(<svg width="5" height="5" data-border="1 2">)"}) {
        EXPECT_THROW(Import("bad.svg", svg), AssetError) << svg;
    }
    EXPECT_THROW(Import("bad.png", "\x89PNG"), AssetError);
}

}  // namespace
}  // namespace Korvel
