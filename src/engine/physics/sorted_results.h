#pragma once

#include <algorithm>
#include <span>

namespace Korvel {

/// Fills a caller's buffer with the results that rank first by `Key`, in that order.
template <class T, class Key>
class SortedResults {
public:
    SortedResults(std::span<T> buffer, Key key) : _buffer(buffer), _key(key) {}

    void Add(T result) {
        const auto place = std::ranges::upper_bound(_buffer.first(_count), _key(result), {}, _key);
        if (place == _buffer.end()) return;
        _count = std::min(_count + 1, _buffer.size());
        std::shift_right(place, _buffer.first(_count).end(), 1);
        *place = std::move(result);
    }

    int Count() const { return static_cast<int>(_count); }

private:
    std::span<T> _buffer;
    Key _key;
    std::size_t _count = 0;
};

}  // namespace Korvel
