/*
 * Turns each maths type into an array of its numbers through NumbersOf, and builds both kinds of
 * printing on that. The stream operator goes through the fmt formatter, so the two agree. A
 * further type needs just one more overload.
 */
#pragma once

// Lets fmt and streams print the maths types, as "(1, 2.5, 3)". A format such as "{:.2f}" applies to each number.

#include <array>
#include <ostream>
#include <utility>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace Korvel {

constexpr auto NumbersOf(Vector2 v) {
    return std::array{v.x, v.y};
}
constexpr auto NumbersOf(Vector3 v) {
    return std::array{v.x, v.y, v.z};
}
constexpr auto NumbersOf(Vector4 v) {
    return std::array{v.x, v.y, v.z, v.w};
}
constexpr auto NumbersOf(Vector2Int v) {
    return std::array{v.x, v.y};
}
constexpr auto NumbersOf(Vector3Int v) {
    return std::array{v.x, v.y, v.z};
}
constexpr auto NumbersOf(Quaternion q) {
    return std::array{q.x, q.y, q.z, q.w};
}
constexpr auto NumbersOf(Color c) {
    return std::array{c.r, c.g, c.b, c.a};
}
constexpr auto NumbersOf(Rect r) {
    return std::array{r.x, r.y, r.width, r.height};
}

template <class T>
concept NumberTuple = requires(T value) {
    // The call is qualified, so it finds the overloads declared above this point; a new one must
    // be placed before the concept.
    Korvel::NumbersOf(value);
};

template <NumberTuple T>
std::ostream& operator<<(std::ostream& stream, const T& value) {
    return stream << fmt::format("{}", value);
}

}  // namespace Korvel

// Inherits the parsing of the format from the formatter for a single number, so "{:.1f}" prints
// (1, 2) as "(1.0, 2.0)".
template <Korvel::NumberTuple T>
struct fmt::formatter<T> : fmt::formatter<typename decltype(Korvel::NumbersOf(T()))::value_type> {
    auto format(const T& value, format_context& context) const {
        const char* lead = "(";
        for (const auto number : Korvel::NumbersOf(value)) {
            // The exchange yields "(" the first time and ", " from then on.
            context.advance_to(fmt::format_to(context.out(), "{}", std::exchange(lead, ", ")));
            context.advance_to(formatter<std::remove_const_t<decltype(number)>>::format(number, context));
        }
        return fmt::format_to(context.out(), ")");
    }
};
