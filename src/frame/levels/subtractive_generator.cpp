/*
 * Produces a repeatable stream of numbers by subtracting entries of a circular table: the
 * constructor fills and stirs the table, and each draw replaces the entry it came from.
 */
#include "frame/levels/subtractive_generator.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace Korvel::HyperCasualSetup {
namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SeedConstant = 161803398;

/// A seed above the constant puts negative numbers in the state, so the difference may wrap round.
std::int32_t Difference(std::int32_t a, std::int32_t b) {
    const auto difference = static_cast<std::int32_t>(std::int64_t{a} - b);
    return difference < 0 ? difference + Modulus : difference;
}

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(std::int32_t seed) {
    // The lowest 32-bit value has no positive counterpart, so abs would overflow on it.
    std::int32_t previous = SeedConstant - (seed < -Modulus ? Modulus : std::abs(seed));
    std::int32_t current = 1;
    _state[Length] = previous;
    for (int i = 1; i < Length; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on cover 1 to 54 once each;
        // slot 55 is set above.
        _state[21 * i % Length] = current;
        previous = std::exchange(current, Difference(previous, current));
    }
    for (int round = 0; round < 4; ++round) {
        // Works in place and in order: entry 25 already reads the new value of entry 1.
        for (int i = 1; i <= Length; ++i) _state[i] = Difference(_state[i], _state[1 + (i + 30) % Length]);
    }
}

std::int32_t SubtractiveGenerator::Next() {
    _position = _position % Length + 1;
    _laggedPosition = _laggedPosition % Length + 1;
    const std::int32_t draw = Difference(_state[_position], _state[_laggedPosition]);
    return _state[_position] = draw == Modulus ? draw - 1 : draw;
}

}  // namespace Korvel::HyperCasualSetup
