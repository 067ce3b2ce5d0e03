#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <vector>

#include "animation/animation_state.h"

namespace Korvel::Animation {

/// Recycles states, so that playing an animation allocates nothing once the pool is warm.
template <std::derived_from<AnimationState> T>
class AnimationStatePool {
public:
    /// In the order they were handed out.
    const std::vector<std::unique_ptr<T>>& ActiveList() const { return _activeList; }

    /// A free state, or a new one.
    std::unique_ptr<T> Pop() {
        if (_list.empty()) return std::make_unique<T>();
        std::unique_ptr<T> state = std::move(_list.back());
        _list.pop_back();
        return state;
    }

    T& NewState(const Ref<Object>& realState, int track, int animationId) {
        T& state = *_activeList.emplace_back(Pop());
        state.SetRealState(realState);
        state.track = track;
        state.animationId = animationId;
        return state;
    }

    /// Throws for a state that is not handed out.
    void ReleaseState(T& state) {
        ReleaseState(IndexWhere([&](T& each) { return &each == &state; }), state);
    }
    void ReleaseState(int index, T& state) {
        if (_activeList.at(index).get() != &state) throw std::out_of_range("The state is not at this index.");
        ++state.id;
        state.SetRealState(nullptr);
        _list.push_back(std::move(_activeList[index]));
        _activeList.erase(_activeList.begin() + index);
    }
    /// Releases the state that stands for `realState`, if any does.
    void ReleaseState(const Ref<Object>& realState) {
        int index = 0;
        if (const Ref<T> state = TryGetState(realState, index)) ReleaseState(index, *state);
    }

    /// The first active state that matches, or absent.
    Ref<T> TryGetState(const Ref<Object>& realState, int& index) const {
        index = IndexWhere([&](T& each) { return each.RealState() == realState; });
        return At(index);
    }
    Ref<T> TryGetState(const Ref<Object>& realState) const {
        int index = 0;
        return TryGetState(realState, index);
    }
    Ref<T> TryGetState(int track) const {
        return At(IndexWhere([&](T& each) { return each.track == track; }));
    }

private:
    int IndexWhere(const auto& matches) const {
        const auto found = std::ranges::find_if(_activeList, [&](const auto& state) { return matches(*state); });
        return found == _activeList.end() ? -1 : static_cast<int>(found - _activeList.begin());
    }
    Ref<T> At(int index) const { return index < 0 ? nullptr : _activeList[index].get(); }

    std::vector<std::unique_ptr<T>> _list;
    std::vector<std::unique_ptr<T>> _activeList;
};

}  // namespace Korvel::Animation
