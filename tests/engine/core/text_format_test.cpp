/*
 * Checks the writing of numbers by pattern, the filling of placeholders and the parsing of text.
 * The tables centre on rounding, signs, padding and malformed input, where a small change would
 * alter the text.
 */
#include "engine/core/text_format.h"

#include <gtest/gtest.h>

#include "engine/core/math/scalar.h"

namespace Korvel::TextFormat {
namespace {

TEST(TextFormat, WritesNumbersInPatterns) {
    // Rounding works on the shortest decimal form, with halves going away from zero: 0.35f is
    // stored slightly below 0.35 but gives 0.4. A result that rounds to zero loses its minus sign,
    // and a carry can add a digit and a separator, as 999.5 becomes 1,000.
    const struct {
        Argument number;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0.1f, "", "0.1"},
        {12345.0f, "", "12345"},
        {-Math::Infinity, "0.0", "-Infinity"},
        {0.35f, "0.0", "0.4"},
        {0.25f, "0.0", "0.3"},
        {-0.04f, "0.0", "0.0"},
        {9.96f, "0.0", "10.0"},
        {0.0004f, "0.0", "0.0"},
        {0.05f, "0.0", "0.1"},
        {1.5f, "0.##", "1.5"},
        {2.0f, "0.##", "2"},
        {2.5f, "0.", "3"},
        {0.0f, "#,0", "0"},
        {999.5f, "#,0", "1,000"},
        {-1234567, "#,0", "-1,234,567"},
        {0.5f, "#.#", ".5"},
        {7, "D2", "07"},
        {INT64_MIN, "D", "-9223372036854775808"},
        {3, "F1", "3.0"},
        {1234.5, "N0", "1,235"},
        {0.256f, "P0", "26%"},
        {0.0f, "0%", "0%"},
        {1.25f, "x0.0 s", "x1.3 s"},
        {1e20f, "0", "100000000000000000000"},
    };
    for (const auto& [number, pattern, text] : cases) EXPECT_EQ(Number(number, pattern), text) << pattern;
}

TEST(TextFormat, FillsPlaceholders) {
    EXPECT_EQ(Format("{1:D2}h:{0:D2}m", 5, 12, "unused"), "12h:05m");
    EXPECT_EQ(Format("{{{0}}} {1} 100%s", std::string("a"), true), "{a} True 100%s");
    // A positive width pads on the left and a negative one on the right.
    EXPECT_EQ(Format("[{0,4}][{0,-7:#,0}]", 1000 - 1), "[ 999][999    ]");
}

TEST(TextFormat, RejectsBadFormats) {
    // One argument is passed, so index 1 is already out of range.
    for (const char* format : {"{", "}", "{0", "{}", "{1}", "{-1}", "{a}", "{0:Q}", "{0,99999999}"}) {
        EXPECT_THROW(Format(format, 1), FormatError) << format;
    }
}

TEST(TextFormat, ParsesOnlyWholeTextsThatFit) {
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150.0f);
    // The last text is one more than the largest int.
    for (const char* bad : {"", " ", "4x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_FALSE(ParseFloat("1,5"));
    EXPECT_TRUE(EqualsIgnoreCase("TrUe", "true"));
    // These two characters differ by the same bit as upper and lower case letters in ASCII, so
    // folding must apply to letters only.
    EXPECT_FALSE(EqualsIgnoreCase("[", "{"));
}

}  // namespace
}  // namespace Korvel::TextFormat
