#pragma once

#include <cstdint>

#include "engine/core/math/quaternion.h"

namespace Korvel {

/// A source of uniform draws (SplitMix64) that gives the same sequence everywhere. A copy is a snapshot of its state.
class RandomGenerator {
public:
    RandomGenerator() = default;
    explicit RandomGenerator(std::int64_t seed) : _state(static_cast<std::uint64_t>(seed)) {}

    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    /// Both ends included, in either order.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

    bool operator==(const RandomGenerator&) const = default;

private:
    std::uint32_t NextBits();

    std::uint64_t _state = 0;
};

/// Draws from the current world's generator. Every world starts from the same seed until it is given another.
class Random {
public:
    static RandomGenerator& Generator();

    static void Seed(std::int64_t seed) { Generator() = RandomGenerator(seed); }
    static RandomGenerator State() { return Generator(); }
    static void SetState(const RandomGenerator& state) { Generator() = state; }

    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static float Value() { return Generator().Value(); }
    static Vector2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Generator().OnUnitSphere(); }
    static Quaternion Rotation() { return Generator().Rotation(); }
};

}  // namespace Korvel
