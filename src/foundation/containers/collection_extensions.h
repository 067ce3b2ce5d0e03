#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/core/random.h"

/// In-place rearrangements of any random-access collection.
namespace Korvel::CollectionExtensions {

/// Reverses the `length` elements from `index` on.
void Reverse(std::ranges::random_access_range auto&& items, int index, int length) {
    if (length < 2) return;
    if (index < 0 || length > std::ssize(items) - index) throw std::out_of_range("The range is not in the collection.");
    std::reverse(std::begin(items) + index, std::begin(items) + index + length);
}

void ReverseDirection(std::ranges::random_access_range auto&& items) {
    std::ranges::reverse(items);
}

/// Rotates to the right, or to the left for a negative amount.
void Shift(std::ranges::random_access_range auto&& items, int amount) {
    const auto length = std::ssize(items);
    if (length > 0) std::ranges::rotate(items, std::end(items) - (amount % length + length) % length);
}

template <class T>
void Swap(T& a, T& b) {
    std::ranges::swap(a, b);
}

/// Shuffles from `startIndex` up to but not including `endIndex`, with the world's generator.
void Randomize(std::ranges::random_access_range auto&& items, int startIndex, int endIndex) {
    if (startIndex < 0 || endIndex > std::ssize(items)) throw std::out_of_range("The range is not in the collection.");
    for (int index = startIndex + 1; index < endIndex; ++index) {
        const int other = Random::Range(startIndex, index + 1);
        if (other != index) std::iter_swap(std::begin(items) + other, std::begin(items) + index);
    }
}

void Randomize(std::ranges::random_access_range auto&& items) {
    Randomize(items, 0, static_cast<int>(std::size(items)));
}

}  // namespace Korvel::CollectionExtensions
