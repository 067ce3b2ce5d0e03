#pragma once

// Private to this folder: what curves and gradients share about keys that have a `time`.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/math/scalar.h"

namespace Korvel {

/// Keys of equal time keep their order, which lets two of them make a jump.
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    if (std::ranges::any_of(keys, [](const Key& key) { return std::isnan(key.time); })) {
        throw std::invalid_argument("The time of a key must be a number.");
    }
    std::ranges::stable_sort(keys, {}, &Key::time);
}

template <class Key>
struct KeySpan {
    const Key& from;
    const Key& to;
    float fraction;
};

/// The keys on either side of `time`. Outside the keys, which must not be empty, both are the nearest one.
template <class Key>
KeySpan<Key> SpanAt(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next == keys.begin() ? keys.front() : *(next - 1);
    const Key& to = next == keys.end() ? keys.back() : *next;
    return {from, to, Math::InverseLerp(from.time, to.time, time)};
}

}  // namespace Korvel
