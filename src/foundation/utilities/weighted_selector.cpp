/*
 * Keeps a list of weights with a running total, and picks an index by drawing a number up to the
 * total and walking the list until the summed weights reach it.
 */
#include "foundation/utilities/weighted_selector.h"

#include "engine/core/random.h"
#include "engine/core/world.h"

namespace Korvel {

WeightedSelector& WeightedSelector::Instance() {
    return World::Get<WeightedSelector>();
}

void WeightedSelector::AddWeights(std::span<const float> weights) {
    for (const float weight : weights) AddWeight(weight);
}

void WeightedSelector::AddWeight(float weight) {
    _weights.push_back(weight);
    // Added in the same order as SelectNext sums, so that its last sum matches the total.
    _totalWeight += weight;
}

int WeightedSelector::SelectNext() const {
    const float draw = Random::Range(0.0f, _totalWeight);
    float sum = 0.0f;
    int index = 0;
    for (const float weight : _weights) {
        sum += weight;
        // With weights 1 and 3, a draw of 2.5 passes the first sum, 1, and stops at 4, giving
        // index 1.
        if (sum >= draw) break;
        ++index;
    }
    return index;
}

int WeightedSelector::SelectAndReset() {
    const int index = SelectNext();
    Reset();
    return index;
}

void WeightedSelector::Reset() {
    _weights.clear();
    _totalWeight = 0.0f;
}

}  // namespace Korvel
