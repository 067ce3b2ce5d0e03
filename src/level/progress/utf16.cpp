/*
 * Converts text between UTF-8 and UTF-16 stored as bytes, low byte first and without a byte order
 * mark. Both directions go one code point at a time, and malformed input becomes U+FFFD instead of
 * an error. Well-formed text therefore survives a round trip unchanged, while broken text doesn't.
 */
#include "level/progress/utf16.h"

#include <array>
#include <bit>

namespace Korvel::Serialization {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;
/// The least code point that UTF-8 spells with 0, 1, 2 and 3 continuation bytes.
constexpr std::array<char32_t, 4> LeastWithContinuations{0, 0x80, 0x800, FirstPaired};

bool IsIn(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + 0x400;
}

// Surrogates are halves of a UTF-16 pair and not characters, so a lone one is replaced, as is a
// value beyond the Unicode range.
char32_t Validated(char32_t point) {
    return point > LastCodePoint || IsIn(HighSurrogates, point) || IsIn(LowSurrogates, point) ? Replacement : point;
}

// Removes what it reads from the front of the view, which must not be empty. For E2 82 AC the lead
// has three leading ones, so length is 3 and point goes 0x2, 0x82, 0x20AC.
char32_t TakeCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<std::uint8_t>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // One leading one marks a continuation byte with no lead before it.
    if (length == 1 || length > 4) return Replacement;
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, utf8.remove_prefix(1)) {
        // The offending byte stays in the view and starts the next code point, so E2 41 gives
        // U+FFFD and then "A".
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return Replacement;
        point = (point << 6) | (utf8.front() & 0x3F);
    }
    // Refuses overlong spellings, such as C0 80 for zero.
    return point < LeastWithContinuations[length - 1] ? Replacement : Validated(point);
}

void AppendUtf8(std::string& utf8, char32_t point) {
    int continuations = 3;
    while (point < LeastWithContinuations[continuations]) --continuations;
    // The cast below keeps the low byte: for two continuations 0xFF80 >> 2 is 0x3FE0, which leaves
    // the lead marker 0xE0.
    const char32_t marker = continuations == 0 ? 0 : 0xFF80 >> continuations;
    utf8 += static_cast<char>(marker | (point >> (6 * continuations)));
    while (continuations-- > 0) utf8 += static_cast<char>(0x80 | ((point >> (6 * continuations)) & 0x3F));
}

}  // namespace

Bytes EncodeUtf16(std::string_view utf8) {
    Bytes utf16;
    const auto append = [&](char32_t unit) {
        utf16.push_back(static_cast<std::uint8_t>(unit));
        utf16.push_back(static_cast<std::uint8_t>(unit >> 8));
    };
    while (!utf8.empty()) {
        const char32_t point = TakeCodePoint(utf8);
        if (point < FirstPaired) {
            append(point);
        } else {
            // U+1F600 less 0x10000 is 0xF600, giving the pair D83D DE00. The low half needs no
            // subtraction, as 0x10000 has its lowest ten bits clear.
            append(HighSurrogates + ((point - FirstPaired) >> 10));
            append(LowSurrogates + (point & 0x3FF));
        }
    }
    return utf16;
}

std::string DecodeUtf16(const Bytes& utf16) {
    const auto unitAt = [&](std::size_t i) -> char32_t {
        // An odd last byte, or a position past the end, reads as U+FFFD. That is no low surrogate,
        // so a high one at the end stays unpaired and is replaced.
        return i + 1 < utf16.size() ? utf16[i] | (utf16[i + 1] << 8) : Replacement;
    };
    std::string utf8;
    for (std::size_t i = 0; i < utf16.size(); i += 2) {
        char32_t point = unitAt(i);
        if (IsIn(HighSurrogates, point) && IsIn(LowSurrogates, unitAt(i + 2))) {
            i += 2;
            point = FirstPaired + ((point - HighSurrogates) << 10) + (unitAt(i) - LowSurrogates);
        }
        AppendUtf8(utf8, Validated(point));
    }
    return utf8;
}

}  // namespace Korvel::Serialization
