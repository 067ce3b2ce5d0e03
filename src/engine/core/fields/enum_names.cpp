#include "engine/core/fields/enum_names.h"

#include <algorithm>
#include <cctype>

namespace Korvel::Detail {
namespace {

/// The items of the first bracketed list after "= ": "{A::x, (A)1}" from GCC, "<A::x, 1>" from Clang.
std::vector<std::string_view> ListedValues(std::string_view spelling) {
    std::vector<std::string_view> items;
    std::size_t start = spelling.find("= ") + 3;
    for (std::size_t i = start, depth = 1; i < spelling.size() && depth > 0; ++i) {
        const char c = spelling[i];
        if (c == '<' || c == '{' || c == '(') ++depth;
        if (c == '>' || c == '}' || c == ')') --depth;
        if (depth == 0 || (depth == 1 && c == ',')) {
            items.push_back(spelling.substr(start, i - start));
            start = i + 2;
        }
    }
    return items;
}

}  // namespace

std::vector<EnumType::Enumerator> ParseEnumerators(std::string_view spelling) {
    std::vector<EnumType::Enumerator> enumerators;
    const std::vector<std::string_view> items = ListedValues(spelling);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view name = items[i].substr(items[i].find_last_of(":)") + 1);
        const bool isName = !name.empty() && name.front() != '-' && !std::isdigit(name.front());
        // In a narrow enumeration the high candidates wrap round to names already seen.
        if (isName && std::ranges::count(enumerators, name, &EnumType::Enumerator::name) == 0) {
            enumerators.push_back({std::string(name), EnumCandidate(i)});
        }
    }
    return enumerators;
}

}  // namespace Korvel::Detail
