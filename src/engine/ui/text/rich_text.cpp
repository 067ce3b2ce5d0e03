/*
 * Turns UTF-8 text with optional style tags into a flat list of characters that each carry their
 * own colour and boldness. `ParseText()` offers each position to `OpenTags` first, and decodes one
 * character there if no tag was taken. The open tags are the only state between characters.
 */
#include "engine/ui/text/rich_text.h"

#include <bit>

namespace Korvel::UI {
namespace {

constexpr char32_t Replacement = 0xfffd;

// Needs a text that isn't empty, and consumes at least one byte, which is what ends the loop in
// `ParseText()`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length. 0xC3 has two, so 0xC3 0xA9 yields 3 << 6 |
    // 0x29 = 0xE9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte with no lead before it.
    if (length == 1 || length > 4) return Replacement;

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence isn't consumed, so it is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Color> ColorNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Color> Names[] = {
        {"black", Color::Black()}, {"white", Color::White()}, {"red", Color::Red()},
        {"green", Color::Green()}, {"blue", Color::Blue()},   {"yellow", Color::Yellow()},
    };
    for (const auto& [each, color] : Names) {
        if (each == name) return color;
    }
    return Color::Parse(name);
}

/// The tags that are open at some place in a text.
class OpenTags {
public:
    /// Consumes the tag that `text` starts with, if it starts with one.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const std::size_t end = text.substr(0, LongestTag).find('>');
        // On failure nothing is consumed, and the caller then reads the `<` as an ordinary
        // character.
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t code) const {
        return {code, _colors.empty() ? std::nullopt : std::optional(_colors.back()), _boldDepth > 0};
    }

private:
    // Bounds the search for `>`, so a stray `<` doesn't scan the whole text. The count of 18
    // includes the literal's final null.
    static constexpr std::size_t LongestTag = sizeof "<color=#rrggbbaa>";
    static constexpr std::string_view ColorPrefix = "color=";

    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++_boldDepth;
        } else if (tag == "/b") {
            // Depth is counted, so in `<b><b>x</b>y` the y is still bold. A closing tag with
            // nothing open is consumed without effect.
            _boldDepth = std::max(0, _boldDepth - 1);
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else {
            const auto color = tag.starts_with(ColorPrefix) ? ColorNamed(tag.substr(ColorPrefix.size())) : std::nullopt;
            if (!color) return false;
            _colors.emplace_back(*color);
        }
        return true;
    }

    // A stack: the innermost colour applies, and closing it brings back the one around it.
    std::vector<Color32> _colors;
    int _boldDepth = 0;
};

}  // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, bool tags) {
    std::vector<StyledCharacter> characters;
    // Each character takes at least one byte, so this is always enough.
    characters.reserve(text.size());
    OpenTags open;
    while (!text.empty()) {
        if (!tags || !open.Take(text)) characters.push_back(open.Style(TakeCharacter(text)));
    }
    return characters;
}

}  // namespace Korvel::UI
