#pragma once

#include <algorithm>
#include <functional>
#include <span>

namespace Korvel::Host::Gl {

/// Calls `visit` with each longest stretch of neighbours whose keys are equal.
template <class Range, class Key, class Visit>
void ForEachRun(Range&& items, Key key, Visit visit) {
    for (auto first = items.begin(); first != items.end();) {
        const auto& shared = std::invoke(key, *first);
        const auto last =
            std::find_if(first + 1, items.end(), [&](auto& item) { return std::invoke(key, item) != shared; });
        visit(std::span(first, last));
        first = last;
    }
}

}  // namespace Korvel::Host::Gl
