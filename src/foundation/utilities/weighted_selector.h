#pragma once

#include <span>
#include <vector>

namespace Korvel {

/// Picks an index at random, each as often as its weight says.
class WeightedSelector {
public:
    /// The world's shared selector: fill, select and reset it in one go.
    static WeightedSelector& Instance();

    WeightedSelector() = default;
    explicit WeightedSelector(std::span<const float> weights) { AddWeights(weights); }

    void AddWeights(std::span<const float> weights);
    void AddWeight(float weight);
    float TotalWeight() const { return _totalWeight; }

    /// 0 when there are no weights. With negative weights the result may be their number, which names none of them.
    int SelectNext() const;
    int SelectAndReset();
    void Reset();

private:
    std::vector<float> _weights;
    float _totalWeight = 0.0f;
};

}  // namespace Korvel
