/*
 * Holds the vector operations that need a branch, a root or trigonometry. Indexing goes through
 * `Pick` and normalising through `UnitOrZero`, so these rules are the same for each vector type
 * that has them. Several `Vector2` functions lift their input to `Vector3` with z = 0, run the
 * version there and drop z again. `Vector3::SlerpUnclamped` in turn borrows its rotation from
 * `Quaternion`.
 */
#include "engine/core/math/vector.h"

#include <array>
#include <stdexcept>

#include "engine/core/math/quaternion.h"

namespace Korvel {
namespace {

/// Below this length, what is left of a vector is mostly rounding error.
constexpr float ShortestDirection = 1e-5f;

// Gathers the addresses of the components, so the result refers to the vector's own field and can
// be assigned through. A negative axis becomes a huge `size_t` in the cast, and `at` throws for it
// as for one that is too large.
template <class First, class... Rest>
First& Pick(int axis, First& first, Rest&... rest) {
    return *std::array{&first, &rest...}.at(static_cast<std::size_t>(axis));
}

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = vector.Magnitude();
    // A NaN length fails this comparison too, and so gives zero.
    return length > ShortestDirection ? vector / length : Vector::Zero();
}

}  // namespace

float& Vector2::operator[](int axis) {
    return Pick(axis, x, y);
}

float Vector2::operator[](int axis) const {
    return Pick(axis, x, y);
}

float& Vector3::operator[](int axis) {
    return Pick(axis, x, y, z);
}

float Vector3::operator[](int axis) const {
    return Pick(axis, x, y, z);
}

float& Vector4::operator[](int axis) {
    return Pick(axis, x, y, z, w);
}

float Vector4::operator[](int axis) const {
    return Pick(axis, x, y, z, w);
}

int& Vector2Int::operator[](int axis) {
    return Pick(axis, x, y);
}

int Vector2Int::operator[](int axis) const {
    return Pick(axis, x, y);
}

int& Vector3Int::operator[](int axis) {
    return Pick(axis, x, y, z);
}

int Vector3Int::operator[](int axis) const {
    return Pick(axis, x, y, z);
}

Vector2 Vector2::Normalized() const {
    return UnitOrZero(*this);
}

Vector3 Vector3::Normalized() const {
    return UnitOrZero(*this);
}

Vector4 Vector4::Normalized() const {
    return UnitOrZero(*this);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return Vector3::MoveTowards(Vector3(current), Vector3(target), maxDistance).XY();
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return Vector3::ClampMagnitude(Vector3(vector), maxLength).XY();
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    Vector3 inSpace(velocity);
    const Vector3 next =
        Vector3::SmoothDamp(Vector3(current), Vector3(target), inSpace, smoothTime, maxSpeed, deltaTime);
    velocity = inSpace.XY();
    return next.XY();
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return Vector3::Angle(Vector3(from), Vector3(to));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // `Sign` counts 0 as positive, so opposite directions give 180 and not -180.
    return Angle(from, to) * Math::Sign(Cross(from, to));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 way = target - current;
    const float distance = way.Magnitude();
    // The test for 0 matters when `maxDistance` is negative: the division below would then be 0 /
    // 0.
    if (distance == 0.0f || distance <= maxDistance) return target;
    return current + way / distance * maxDistance;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    return vector.SqrMagnitude() > maxLength * maxLength ? vector / vector.Magnitude() * maxLength : vector;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(smoothTime, 1e-4f);

    // The exact solution of the spring over one step: offset(t) = (offset + drift * t) * e^(-stiffness * t).
    const float stiffness = 2.0f / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limiting the offset limits the speed: at a `maxSpeed` of 10 and a `smoothTime` of 0.5, the
    // spring feels at most 5 units of distance. `current - offset` below is then the point it
    // pulls towards.
    const Vector3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 drift = velocity + offset * stiffness;
    const Vector3 next = current - offset + (offset + drift * deltaTime) * decay;

    // Positive once the step has passed the target. It then lands there and drops its velocity,
    // which would carry it further on the next step.
    const bool overshoots = Dot(target - current, next - target) > 0.0f;
    velocity = overshoots ? Zero() : (velocity - drift * (stiffness * deltaTime)) * decay;
    return overshoots ? target : next;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // Without this, zero against (-1, -1, -1) would have a dot product of -0, and `atan2(0, -0)`
    // is half a turn.
    if (from == Zero() || to == Zero()) return 0.0f;
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Math::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::AnyPerpendicular(Vector3 direction) {
    const Vector3 unit = direction.Normalized();
    // Up is no use for a direction close to it, as its projection would nearly vanish; right is
    // then far enough away.
    const Vector3 side = ProjectOnPlane(std::abs(unit.y) < 0.9f ? Up() : Right(), unit);
    return side.Normalized();
}

Vector3 Vector3::Project(Vector3 vector, Vector3 direction) {
    const float sqrLength = direction.SqrMagnitude();
    // Dividing by the squared length makes up for the length of `direction`: (3, 4, 0) on (2, 0,
    // 0) is 6 / 4 of it, or (3, 0, 0).
    return sqrLength > 0.0f ? direction * (Dot(vector, direction) / sqrLength) : Zero();
}

Vector3 Vector3::SlerpUnclamped(Vector3 from, Vector3 to, float t) {
    const Vector3 start = from.Normalized();
    const Vector3 end = to.Normalized();
    if (start == Zero() || end == Zero()) return LerpUnclamped(from, to, t);
    // Starting from the identity scales the turn by t. Halfway from (2, 0, 0) to (0, 4, 0) that is
    // 45 degrees, at length 3.
    const Quaternion turn = Quaternion::SlerpUnclamped({}, Quaternion::FromToRotation(start, end), t);
    return turn * start * Math::LerpUnclamped(from.Magnitude(), to.Magnitude(), t);
}

}  // namespace Korvel
