#pragma once

#include <vector>

#include "engine/core/math/scalar.h"

namespace Korvel {

/// What plays on one layer: the newest item fading in over the older ones, which end once they are covered. Keeping
/// them playing is what lets a cross-fade be interrupted without a jump.
template <class Item>
class FadeStack {
public:
    struct Entry {
        Item item;
        float weight;
        float fadeSeconds;
    };

    /// With nothing to fade over, or no time to do it in, the item replaces everything at once.
    void Push(Item item, float fadeSeconds = 0, float startWeight = 0) {
        const bool fades = fadeSeconds > 0 && startWeight < 1 && !_entries.empty();
        if (!fades) _entries.clear();
        _entries.push_back({std::move(item), fades ? std::max(startWeight, 0.0f) : 1.0f, fadeSeconds});
        if (_entries.size() > MaxDepth) DropBelow(1);
    }

    void Fade(float seconds) {
        for (std::size_t i = _entries.size(); i-- > 1;) {
            _entries[i].weight += seconds / _entries[i].fadeSeconds;
            if (_entries[i].weight >= 1) return DropBelow(i);
        }
    }

    void Clear() { _entries.clear(); }

    bool IsEmpty() const { return _entries.empty(); }
    bool IsFading() const { return _entries.size() > 1; }
    const Item& Newest() const { return _entries.back().item; }
    /// What the newest item is fading in over, or that item when the fade is done.
    const Item& Outgoing() const { return _entries[_entries.size() - (IsFading() ? 2 : 1)].item; }

    /// Oldest first.
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    static constexpr std::size_t MaxDepth = 4;

    void DropBelow(std::size_t index) {
        _entries.erase(_entries.begin(), _entries.begin() + static_cast<std::ptrdiff_t>(index));
        _entries.front().weight = 1;
    }

    std::vector<Entry> _entries;
};

}  // namespace Korvel
