#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

namespace Korvel::Math {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

/// Unlike `std::clamp`, defined for crossed limits: the lower one is tried first. NaN passes through.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// -1 below zero, otherwise 1: zero counts as positive.
constexpr float Sign(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, from 0 to 1; 0 when they are the same.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Like `Lerp`, but easing out of one end and into the other.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

/// Wraps into 0..length, from below zero too. A length of 0 gives 0.
float Repeat(float value, float length);

/// Runs from 0 up to `length` and back, over and over.
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// One step of a critically damped spring that takes about `smoothTime` seconds to arrive and never overshoots.
/// The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Equal but for rounding: within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// The nearest whole number; a half goes to the even one.
inline float Round(float value) {
    return std::nearbyint(value);
}

/// Drops the fraction. What is out of range gives the nearest limit and NaN gives 0, where a cast would be undefined.
template <std::integral Integer>
constexpr Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

constexpr int ToInt(double value) {
    return Saturate<int>(value);
}
constexpr std::int64_t ToInt64(double value) {
    return Saturate<std::int64_t>(value);
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// A half goes to the even number.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

}  // namespace Korvel::Math
