/*
 * Checks the flag helpers for enumerations and the copying of texture pixels into arrays that the
 * caller owns. Flag values wider than 32 bits and arrays that are too small must end in an
 * exception.
 */
#include "devtools/utilities/enumeration_extensions.h"
#include "devtools/utilities/texture2d_extensions.h"
#include "engine/render/texture.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using EnumExtensions::EnumerationExtensions;

enum class Flags : int { None = 0, A = 1, B = 2, C = 4 };
// Huge is bit 40, which doesn't fit into 32 bits.
enum class Wide : std::int64_t { Small = 1, Huge = std::int64_t{1} << 40 };

constexpr Flags operator|(Flags a, Flags b) {
    return static_cast<Flags>(static_cast<int>(a) | static_cast<int>(b));
}

TEST(EnumerationExtensions, TestSetAndClearFlags) {
    const Flags ab = Flags::A | Flags::B;
    EXPECT_TRUE(EnumerationExtensions::Has(ab, Flags::B));
    EXPECT_FALSE(EnumerationExtensions::Has(ab, Flags::C));
    // None has no bits that could be missing, so any value has it, None included.
    EXPECT_TRUE(EnumerationExtensions::Has(Flags::None, Flags::None));
    EXPECT_TRUE(EnumerationExtensions::Has(ab, Flags::None));
    EXPECT_TRUE(EnumerationExtensions::Is(ab, ab));
    EXPECT_FALSE(EnumerationExtensions::Is(ab, Flags::A));

    EXPECT_EQ(EnumerationExtensions::Add(Flags::A, Flags::C), Flags::A | Flags::C);
    EXPECT_EQ(EnumerationExtensions::Remove(ab, Flags::A), Flags::B);
    // Removing a flag that isn't set changes nothing; flipping the bit would have set C.
    EXPECT_EQ(EnumerationExtensions::Remove(ab, Flags::C), ab);
}

TEST(EnumerationExtensions, ValuesBeyondThirtyTwoBitsAreRefused) {
    EXPECT_FALSE(EnumerationExtensions::Has(Wide::Huge, Wide::Small));
    try {
        EnumerationExtensions::Add(Wide::Huge, Wide::Small);
        ADD_FAILURE() << "Add took a value that doesn't fit.";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Could not append value from enumerated type '"));
        // The outer error carries its cause nested inside, and rethrow_if_nested throws that
        // cause.
        EXPECT_THROW(std::rethrow_if_nested(error), std::out_of_range);
    }
    // One value that is too wide is enough, here the second.
    EXPECT_THROW(EnumerationExtensions::Remove(Wide::Small, Wide::Huge), std::invalid_argument);
}

TEST(Texture2DExtensions, CopyBlocksRowByRowIntoTheCallersArray) {
    Texture texture(4, 5);
    std::vector<Color> colors(20);
    // Each pixel gets a red of its own, so a pixel copied from the wrong place shows.
    for (int i = 0; i < 20; ++i) colors[i] = Color(i / 20.0f, 0, 0, 1);
    texture.SetPixels(colors);

    std::vector<Color> block(3, Color::Clear());
    // The sizes are rows, then columns: one row of two pixels from x = 2, y = 3. The third element
    // lies beyond them and must stay as it was.
    Texture2DExtensions::GetPixelsNonAlloc(texture, block, 2, 3, 1, 2);
    EXPECT_EQ(block[0], texture.GetPixel(2, 3));
    EXPECT_EQ(block[1], texture.GetPixel(3, 3));
    EXPECT_EQ(block[2], Color::Clear());

    std::vector<Color> all(20);
    Texture2DExtensions::GetAllPixelsNonAlloc(texture, all);
    // Rows are four wide, so x = 1, y = 2 is element 9.
    EXPECT_EQ(all[1 + 2 * 4], texture.GetPixel(1, 2));
    EXPECT_EQ(all[19], texture.GetPixel(3, 4));
    // Two by two needs four elements, and the block has three.
    EXPECT_THROW(Texture2DExtensions::GetPixelsNonAlloc(texture, block, 0, 0, 2, 2), std::out_of_range);
}

}  // namespace
}  // namespace Korvel
