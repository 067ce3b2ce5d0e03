/*
 * Turns one 64-bit state into uniform numbers, points and rotations. Every draw comes down to
 * `NextBits`, which advances the state, so the number and order of draws decide all later results.
 * The static front uses the generator held by the current world.
 */
#include "engine/core/random.h"

#include "engine/core/world.h"

namespace Korvel {

int RandomGenerator::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Scales 32 random bits to the span without a modulo: for a span of 10, bits of 0x80000000
    // give 5. The offset stays below the span, and the product of two 32-bit values fits in 64
    // bits.
    const auto offset = static_cast<std::int64_t>(static_cast<std::uint64_t>(std::abs(span)) * NextBits() >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomGenerator::Range(float min, float max) {
    // In double precision, so that rounding can't carry the result past an end.
    return static_cast<float>(std::lerp(double{min}, double{max}, double{Value()}));
}

float RandomGenerator::Value() {
    // 24 bits are what a float holds exactly, and dividing by the largest such value lets the
    // result reach 1.
    return static_cast<float>(NextBits() >> 8) / 0xffffff;
}

Vector2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Math::Pi);
    // Area grows with the square of the radius, so the root keeps points from crowding the centre:
    // a draw of 0.25 gives radius 0.5, which encloses a quarter of the area.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomGenerator::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, hence the cube root.
    return direction * std::cbrt(Value());
}

Vector3 RandomGenerator::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so a uniform `z` spreads the points
    // evenly. At z = 0.6 the ring around the axis has radius 0.8.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Math::Pi);
    return Vector3(Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(1.0f - z * z), z);
}

Quaternion RandomGenerator::Rotation() {
    const Quaternion facing = Quaternion::LookRotation(OnUnitSphere());
    // A random facing alone would leave the roll fixed, so a random turn about the forward axis is
    // applied first.
    return facing * Quaternion::AngleAxis(Range(0.0f, 360.0f), Vector3::Forward());
}

std::uint32_t RandomGenerator::NextBits() {
    // Only the added constant changes the state; the mixing below works on a copy. The constant is
    // odd, so the state passes through all 2^64 values before it repeats.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

RandomGenerator& Random::Generator() {
    return World::Get<RandomGenerator>();
}

}  // namespace Korvel
