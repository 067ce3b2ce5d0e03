/*
 * Measures the characters once along a single endless line, then treats line breaking as picking
 * index ranges on that line, so wrapping again needs no font. The constructor fills the pen
 * positions and makes a first set of lines without wrapping. Wrap replaces that set, and Size and
 * Place read it, so both answer for the latest Wrap, including those that ShrinkToFit runs while
 * it searches.
 */
#include "engine/ui/text/text_block.h"

#include "engine/core/world.h"
#include "engine/ui/text/font.h"

namespace Korvel::UI {
namespace {

/// Keeps a line whole in a rectangle that was sized to it, whatever the rounding.
constexpr float FitTolerance = 1e-3f;

bool IsBlank(char32_t code) {
    return code <= U' ';
}

}  // namespace

TextBlock::TextBlock(std::vector<StyledCharacter> characters, float letterSpacing, float lineSpacing)
    : _characters(std::move(characters)), _letterSpacing(letterSpacing), _linePitch(Font::LineHeight * lineSpacing) {
    Font& font = World::Get<Font>();
    // One entry more than there are characters, so that `_pen[line.end]` is valid for a line that
    // ends the text.
    _pen.reserve(_characters.size() + 1);
    _pen.push_back(0);
    for (const StyledCharacter& character : _characters) {
        // Control characters, line breaks among them, advance like a space. Letter spacing follows
        // the last character too, which WidthOf takes off again.
        _pen.push_back(_pen.back() + font.Advance(std::max(character.code, U' ')) + letterSpacing);
    }
    Wrap(Math::Infinity, false);
}

void TextBlock::Wrap(float width, bool splitWords) {
    _lines.clear();
    for (std::size_t begin = 0; begin < _characters.size();) {
        const Line line = _lines.emplace_back(LineFrom(begin, width, splitWords));
        // The spaces at a break belong to no line. Only one line break is then consumed, so two in
        // a row leave an empty line between them, while one at the very end adds none.
        begin = line.end;
        while (begin < _characters.size() && _characters[begin].code == U' ') ++begin;
        if (begin < _characters.size() && _characters[begin].code == U'\n') ++begin;
    }
}

TextBlock::Line TextBlock::LineFrom(std::size_t begin, float width, bool splitWords) const {
    std::size_t lastWordEnd = begin;
    std::size_t end = begin;
    for (; end < _characters.size() && _characters[end].code != U'\n'; ++end) {
        if (_characters[end].code == U' ') {
            // Only the first space of a run counts as the word's end, so the line's width leaves
            // out the spaces at the break.
            if (end > begin && _characters[end - 1].code != U' ') lastWordEnd = end;
        } else if (end > begin && WidthOf({begin, end + 1}) > width + FitTolerance) {
            if (lastWordEnd > begin) return {begin, lastWordEnd};
            if (splitWords) break;
        }
    }
    return {begin, end};
}

float TextBlock::WidthOf(Line line) const {
    // Three characters that advance 0.5 with a spacing of 0.1 end at pen 1.8, and the line is 1.7
    // wide.
    return line.end > line.begin ? _pen[line.end] - _pen[line.begin] - _letterSpacing : 0;
}

Vector2 TextBlock::Size() const {
    if (_lines.empty()) return {};
    float width = 0;
    for (const Line line : _lines) width = std::max(width, WidthOf(line));
    return {width, Font::LineHeight + _linePitch * static_cast<float>(_lines.size() - 1)};
}

float TextBlock::ShrinkToFit(Vector2 room, float fontSize, bool wrap) {
    const auto fits = [&](float size) {
        // Lines are measured in ems, so a trial size divides the room instead of scaling the text.
        Wrap(wrap ? room.x / size : Math::Infinity, false);
        const Vector2 excess = Size() - room / size;
        return excess.x <= FitTolerance && excess.y <= FitTolerance;
    };
    if (fits(fontSize)) return fontSize;

    constexpr int Halvings = 10;
    // Bisects between 1/1024 of the wanted size and that size. `fitting` rises to each middle that
    // fits, and `fontSize` falls to each that doesn't. If none fits, the lower bound is returned.
    float fitting = fontSize / (1 << Halvings);
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (fitting + fontSize) / 2;
        (fits(middle) ? fitting : fontSize) = middle;
    }
    // The last middle tried may have failed and left its own line breaks, so the lines are broken
    // again for the size returned.
    fits(fitting);
    return fitting;
}

void TextBlock::Place(const Rect& area, float fontSize, Alignment alignment,
                      FunctionRef<void(const StyledCharacter&, Vector2)> place) const {
    const Vector2 fraction = FractionOf(alignment);
    const Vector2 anchor = area.PointAt(fraction);
    float baseline = Size().y * (1 - fraction.y) - Font::Margin - Font::CapHeight;
    for (const Line line : _lines) {
        // Taking off the pen position of the first character brings the line back to x = 0; a
        // fraction of 0.5 then moves it left by half its width.
        const float shift = -WidthOf(line) * fraction.x - _pen[line.begin];
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (!IsBlank(_characters[i].code))
                place(_characters[i], anchor + Vector2(_pen[i] + shift, baseline) * fontSize);
        }
        baseline -= _linePitch;
    }
}

}  // namespace Korvel::UI
