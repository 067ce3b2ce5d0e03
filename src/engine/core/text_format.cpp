/*
 * Formats numbers by way of decimal digits and parses them without regard to locale. A format text
 * is scanned for placeholders; each one picks an argument, whose stored type selects how it is
 * written. With a pattern, a number becomes a `Decimal` and the pattern a `Layout`, and the two
 * are combined after rounding. Malformed formats throw `FormatError`, while failed parses return
 * an empty optional.
 */
#include "engine/core/text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Korvel::TextFormat {
namespace {

constexpr auto npos = std::string_view::npos;

/// The most digits or columns that a format may ask for.
constexpr int WidestField = 999;

/// A number as 0.`digits` × 10^`point`. Rounding these digits, and not the binary value, makes 0.35 read as "0.4".
struct Decimal {
    bool negative = false;
    // Most significant digit first. It may be empty after rounding, which counts as zero.
    std::string digits;
    int point = 0;

    // Places outside the stored digits read as zero, so callers can ask for leading and trailing
    // places without checking bounds.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    bool IsZero() const { return digits.find_first_not_of('0') == npos; }

    void Round(int decimals) {
        // The number of leading digits that survive. It is negative when the value lies far below
        // the last decimal, and then nothing is kept or carried.
        const int kept = point + decimals;
        bool carry = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0), '0');
        // Carries leftwards through nines. 9.99 to one decimal keeps "99" and turns it into "00"
        // with the carry still set.
        for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        if (!carry) return;
        // The carry ran past the first digit: "00" becomes "100" and the point moves from 1 to 2,
        // which reads 10.0. With no digits kept, 0.5 rounds to 1 in the same way.
        digits.insert(0, 1, '1');
        ++point;
    }
};

Decimal ToDecimal(std::int64_t number) {
    // Dropping the sign from the text, and not negating the number, also works for the smallest
    // 64-bit integer.
    const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    return {number < 0, digits, static_cast<int>(digits.size())};
}

// Takes the shortest digits that identify the value in its own type, so a float must not be
// widened to double first: 0.35f would then no longer give "35".
Decimal ToDecimal(std::floating_point auto number) {
    char buffer[32];
    const std::string_view text(
        buffer, std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific).ptr);
    const std::size_t exponent = text.find('e');
    std::string digits(text.substr(0, exponent));
    std::erase(digits, '.');
    // Scientific text has one digit before its point and `Decimal` has none, hence the added one:
    // 3.5e-01 becomes digits "35" with point 0.
    return {number < 0, digits, ParseInt(text.substr(exponent + 1)).value() + 1};
}

/// What a pattern asks for.
struct Layout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    // Both affixes may be views into the pattern, which must outlive the layout.
    std::string_view prefix;
    std::string_view suffix;
};

/// A letter and at most three digits, such as "F1".
bool IsNamedPattern(std::string_view pattern) {
    return pattern.size() <= 4 && pattern.find_first_of("DFNPdfnp") == 0 &&
           pattern.find_first_not_of("0123456789", 1) == npos;
}

Layout NamedLayout(std::string_view pattern) {
    const std::optional<int> precision = ParseInt(pattern.substr(1));
    const char letter = ToUpper(pattern).front();
    // `D` and `D0` both ask for at least one digit, so zero is still written.
    if (letter == 'D') return {.minWholeDigits = std::max(precision.value_or(1), 1)};
    // Without a number after the letter, two decimals are written.
    return {.minDecimals = precision.value_or(2),
            .maxDecimals = precision.value_or(2),
            .grouped = letter != 'F',
            .percent = letter == 'P',
            .suffix = letter == 'P' ? "%" : ""};
}

Layout PictureLayout(std::string_view pattern) {
    if (pattern.find_first_of("0#") == npos) throw FormatError(fmt::format("\"{}\" is not a number pattern.", pattern));
    // The digits run from the first `0`, `#` or `.` to the first character that can't belong to a
    // picture. In "x0%" that leaves "x" as prefix and "%" as suffix.
    const std::size_t start = pattern.find_first_of("0#.");
    const std::size_t end = std::min(pattern.find_first_not_of("0#.,", start), pattern.size());
    const std::string_view picture = pattern.substr(start, end - start);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(whole.size());
    const auto count = [](std::string_view text, char sign) {
        return static_cast<int>(std::ranges::count(text, sign));
    };
    // Only `0` forces a whole digit, so 0.5 in "#.0" is written ".5".
    return {.minWholeDigits = count(whole, '0'),
            .minDecimals = count(decimals, '0'),
            .maxDecimals = count(decimals, '0') + count(decimals, '#'),
            .grouped = count(whole, ',') > 0,
            .percent = count(pattern, '%') > 0,
            .prefix = pattern.substr(0, start),
            .suffix = pattern.substr(end)};
}

std::string WholeDigits(const Decimal& number, const Layout& layout) {
    std::string text;
    // `place` counts whole digits from the right, down to 1 for the units. Places beyond the
    // number give leading zeros, so 42 with five digits is "00042".
    for (int place = std::max(number.IsZero() ? 0 : number.point, layout.minWholeDigits); place > 0; --place) {
        // A separator goes before a place divisible by three, but not at the start: 1234567
        // becomes 1,234,567.
        if (layout.grouped && place % 3 == 0 && !text.empty()) text += ',';
        text += number.DigitAt(number.point - place);
    }
    return text;
}

// Trailing zeros beyond the required decimals are dropped, and the point goes with the last of
// them: 1 in "0.##" is "1", and 2.5 in "0.0#" is "2.5".
std::string Decimals(const Decimal& number, const Layout& layout) {
    std::string text;
    for (int place = 0; place < layout.maxDecimals; ++place) text += number.DigitAt(number.point + place);
    while (std::ssize(text) > layout.minDecimals && text.back() == '0') text.pop_back();
    return text.empty() ? text : '.' + text;
}

std::string Write(Decimal number, const Layout& layout) {
    // Multiplies by 100 exactly by moving the point. It has to precede rounding: 0.125 in `P1` is
    // 12.5%, but rounding first would lose the last digits.
    if (layout.percent) number.point += 2;
    number.Round(layout.maxDecimals);
    // The sign is decided after rounding, so -0.004 in `F2` gives "0.00" without a minus. It
    // stands before the prefix.
    return fmt::format("{}{}{}{}{}", number.negative && !number.IsZero() ? "-" : "", layout.prefix,
                       WholeDigits(number, layout), Decimals(number, layout), layout.suffix);
}

std::string Write(std::string_view text, std::string_view /*pattern*/) {
    return std::string(text);
}

template <class T>
std::string Write(T number, std::string_view pattern) {
    // NaN and the infinities have no digits or exponent for `ToDecimal` to split, so they must
    // leave here, whatever the pattern.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    // The test for zero also keeps a negative zero from showing its sign.
    if (pattern.empty()) return number == 0 ? "0" : ToUpper(fmt::to_string(number));
    return Write(ToDecimal(number), IsNamedPattern(pattern) ? NamedLayout(pattern) : PictureLayout(pattern));
}

/// Cuts `text` at the first `separator`, and returns what came after it.
std::optional<std::string_view> CutOff(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == npos) return std::nullopt;
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

/// `placeholder` is what stands between the braces. A positive width pads on the left, a negative one on the right.
std::string Fill(std::string_view placeholder, std::span<const Argument> arguments) {
    std::string_view head = placeholder;
    // The colon is cut first because a pattern may contain commas: "0:#,0" must give index 0 and
    // pattern "#,0".
    const std::string_view pattern = CutOff(head, ':').value_or("");
    // A missing width counts as 0, which pads nothing, while one that isn't a number leaves
    // `width` empty and is refused below.
    const std::optional<int> width = ParseInt(CutOff(head, ',').value_or("0"));
    const int index = ParseInt(head).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments) || !width || *width < -WidestField || *width > WidestField) {
        throw FormatError(fmt::format("The placeholder {{{}}} can't be filled.", placeholder));
    }
    const std::string text = arguments[index].ToText(pattern);
    const std::string padding(std::max(std::abs(*width) - static_cast<int>(text.size()), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` accepts a minus but no plus. "+-5" keeps its plus, and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping early is a failure too, so "12px" gives nothing, as do empty text and a number out
    // of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& letter : shifted) {
        if (letter >= fromA && letter < fromA + 26) letter = static_cast<char>(letter - fromA + toA);
    }
    return shifted;
}

}  // namespace

std::string Argument::ToText(std::string_view pattern) const {
    // The stored alternative picks the `Write` overload: texts pass through unchanged, numbers go
    // to the template.
    return std::visit([pattern](auto value) { return Write(value, pattern); }, _value);
}

std::string FormatList(std::string_view format, std::span<const Argument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const std::string_view rest = format.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Adds one brace and steps over it; the loop's own step skips its twin. Testing for
            // pairs first makes "{{{0}}}" with 5 come out as "{5}".
            text += format[at++];
        } else if (rest.front() != '{' && rest.front() != '}') {
            text += rest.front();
        } else {
            const std::size_t close = rest.find('}');
            // Position 0 means a closing brace that nothing opened, and `npos` an opening one that
            // is never closed.
            if (close == 0 || close == npos) throw FormatError(fmt::format("\"{}\" has an unmatched brace.", format));
            text += Fill(rest.substr(1, close - 1), arguments);
            // Moves to the closing brace, which the loop then steps past.
            at += close;
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // The result is a view into the caller's text. In a text of blanks only, the search finds
    // nothing and everything is removed.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For an empty text the search returns `npos`, and adding one wraps to 0, so the result is
    // empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

}  // namespace Korvel::TextFormat
