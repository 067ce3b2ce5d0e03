#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

/// Numbers to and from text, the same in every locale. Format texts come from content, so they are checked.
namespace Korvel::TextFormat {

/// A format text or number pattern that makes no sense.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A number, a flag or a borrowed text on its way into a format.
class Argument {
public:
    template <std::integral Integer>
    Argument(Integer number) : _value(static_cast<std::int64_t>(number)) {}
    Argument(bool flag) : _value(std::string_view(flag ? "True" : "False")) {}
    Argument(float number) : _value(number) {}
    Argument(double number) : _value(number) {}
    Argument(std::string_view text) : _value(text) {}
    Argument(const std::string& text) : _value(std::string_view(text)) {}
    Argument(const char* text) : _value(std::string_view(text)) {}

    std::string ToText(std::string_view pattern) const;

private:
    std::variant<std::int64_t, float, double, std::string_view> _value;
};

/// Writes a number in a pattern. Halves round away from zero; flags and texts ignore the pattern.
///
/// - No pattern: the shortest text that reads back as the same number.
/// - `D2`: a whole number of at least two digits. `F1`: one decimal. `N0`: none, with thousands separators. `P0`:
/// percent.
/// - A picture such as `0.0`, `0.##`, `#,0` or `x0%`: `0` is a digit, `#` a digit if it matters, `,` asks for thousands
///   separators and `%` for hundredths. Text before and after the digits is copied.
inline std::string Number(const Argument& number, std::string_view pattern = {}) {
    return number.ToText(pattern);
}

std::string FormatList(std::string_view format, std::span<const Argument> arguments);

/// Fills the placeholders `{index}`, `{index:pattern}` and `{index,width:pattern}`. `{{` and `}}` are plain braces.
/// Arguments may go unused, but a placeholder without one is an error.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, std::array<Argument, sizeof...(Args)>{Argument(arguments)...});
}

// The whole text must be a number that fits, but for blanks around it and a leading plus.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);

// Only ASCII letters have a case.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Korvel::TextFormat
