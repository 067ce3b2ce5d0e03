#pragma once

#include <array>
#include <cstdint>

namespace Korvel::HyperCasualSetup {

/// Knuth's subtractive generator. The endless level order of every existing save depends on its exact draws.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(std::int32_t seed);

    /// From 0 up to but not including 2^31 - 1.
    std::int32_t Next();

private:
    static constexpr int Length = 55;

    std::array<std::int32_t, Length + 1> _state{};  ///< Used from index 1.
    int _position = 0;
    int _laggedPosition = 21;
};

}  // namespace Korvel::HyperCasualSetup
