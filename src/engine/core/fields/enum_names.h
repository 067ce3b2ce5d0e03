#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "engine/core/fields/type_info.h"

// An enumeration's names are read off the compiler's own spelling of a template's arguments, so no enumeration needs a
// table written by hand.

namespace Korvel::Detail {

/// The values looked at for names: -2 to 127, and each higher single bit.
inline constexpr std::size_t EnumCandidateCount = 130 + 24;
constexpr int EnumCandidate(std::size_t index) {
    return index < 130 ? static_cast<int>(index) - 2 : 1 << (index - 130 + 7);
}

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumType::Enumerator> ParseEnumerators(std::string_view spelling);

template <class E>
std::vector<EnumType::Enumerator> EnumeratorsOf() {
    static_assert(!std::is_convertible_v<E, int>, "A stored enumeration must be an enum class.");
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return ParseEnumerators(SpellValues<static_cast<E>(EnumCandidate(I))...>());
    }
    (std::make_index_sequence<EnumCandidateCount>());
}

}  // namespace Korvel::Detail
