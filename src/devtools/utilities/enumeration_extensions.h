/*
 * Treats enumeration values as sets of 32-bit flags. Each public operation passes both operands
 * through `Read`, which checks their range and converts them to `std::int32_t`. When either
 * doesn't fit, the queries answer false, while `Add` and `Remove` throw through `Fail`.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/error.h"

namespace Korvel::EnumExtensions {

/// Bit-flag operations on enumerations whose values are 32-bit integers.
class EnumerationExtensions {
public:
    /// Whether every flag of `value` is set in `type`; false when either is no 32-bit integer.
    template <class E>
    static bool Has(E type, E value) {
        const auto [a, b, ok] = Read(type, value);
        // With `type` 6, `value` 2 gives 2 and is true, but `value` 3 also gives 2 and is false. A
        // `value` of 0 is true for every `type` that fits.
        return ok && (a & b) == b;
    }

    // Two equal values outside the 32-bit range still give false.
    template <class E>
    static bool Is(E type, E value) {
        const auto [a, b, ok] = Read(type, value);
        return ok && a == b;
    }

    /// Throws `std::invalid_argument` when either is no 32-bit integer.
    template <class E>
    static E Add(E type, E value) {
        const auto [a, b, ok] = Read(type, value);
        if (!ok) Fail<E>("append");
        return static_cast<E>(a | b);
    }

    template <class E>
    static E Remove(E type, E value) {
        const auto [a, b, ok] = Read(type, value);
        if (!ok) Fail<E>("remove");
        // Flags that aren't set are ignored: 7 without 2 is 5, and 5 without 2 stays 5.
        return static_cast<E>(a & ~b);
    }

private:
    struct Pair {
        std::int32_t a = 0;
        std::int32_t b = 0;
        bool ok = false;
    };

    template <class E>
    static Pair Read(E type, E value) {
        static_assert(std::is_enum_v<E>);
        using Underlying = std::underlying_type_t<E>;
        const auto fits = [](Underlying number) {
            if constexpr (std::is_signed_v<Underlying>) {
                return number >= std::numeric_limits<std::int32_t>::min() &&
                       number <= std::numeric_limits<std::int32_t>::max();
            } else {
                // Unsigned values may use all 32 bits: 4294967295 fits and is read as -1, with the
                // same bits.
                return number <= static_cast<std::make_unsigned_t<std::int32_t>>(-1);
            }
        };
        const auto a = static_cast<Underlying>(type), b = static_cast<Underlying>(value);
        if (!fits(a) || !fits(b)) return {};
        return {static_cast<std::int32_t>(a), static_cast<std::int32_t>(b), true};
    }

    /// `verb` is "append" or "remove".
    template <class E>
    [[noreturn]] static void Fail(std::string_view verb) {
        const std::string message =
            fmt::format("Could not {} value from enumerated type '{}'.", verb, TypeName(typeid(E)));
        // Thrown and caught at once, so that `std::throw_with_nested` has a current exception to
        // attach as the cause.
        try {
            throw std::out_of_range("The value is no 32-bit integer.");
        } catch (...) {
            std::throw_with_nested(std::invalid_argument(message));
        }
    }
};

}  // namespace Korvel::EnumExtensions
