/*
 * Computes the up vector at a place on a path. GetNormal asks the path's algorithm for a vector,
 * rolls it about the direction of travel, then flips and normalises it. The reflection algorithm
 * can't be evaluated at a single place, so the module walks the whole path once, stores evenly
 * spaced samples and blends between the two nearest. Each such query first compares the path with
 * the cached points, so edits are noticed without a call to ClearCache.
 */
#include <algorithm>
#include <cmath>

#include "geometry/paths/bezier_path_3d.h"

namespace Korvel {
namespace {

using NormalModule = BezierPath3D::NormalModule;

constexpr float SampleStep = 1.0f / NormalModule::CacheDensity;

Vector3 RotateAbout(Vector3 vector, Vector3 axis, float degrees) {
    const float cos = std::cos(degrees * Math::Deg2Rad);
    const float sin = std::sin(degrees * Math::Deg2Rad);
    // Rodrigues' rotation formula, which holds only for an axis of unit length.
    return vector * cos + Vector3::Cross(axis, vector) * sin + axis * (Vector3::Dot(axis, vector) * (1 - cos));
}

/// Mirrors `vector` in the plane that `across` is normal to, if there is such a plane.
Vector3 Reflect(Vector3 vector, Vector3 across) {
    const float lengthSquared = across.SqrMagnitude();
    // Dividing by the squared length lets across have any length: (0, 1, 0) mirrored across (0, 2,
    // 0) gives (0, -1, 0).
    return lengthSquared == 0 ? vector : vector - across * (2 / lengthSquared * Vector3::Dot(across, vector));
}

}  // namespace

Vector3 NormalModule::GetNormal(const BezierPath3D& path, int index, float progress) {
    if (path.normalAlgorithm == NormalAlgorithmType::None) return {};
    const Vector3 normal =
        RotateNormalForUserAngles(path, index, progress, GetNormalFromAlgorithm(path, index, progress));
    return (path.flipNormals ? -normal : normal).Normalized();
}

Vector3 NormalModule::GetNormalFromAlgorithm(const BezierPath3D& path, int index, float progress) {
    switch (path.normalAlgorithm) {
        case NormalAlgorithmType::ConstantVector: return path.constantVector;
        case NormalAlgorithmType::TangentAlgorithm: return EvaluateTangentAlgorithm(path, index, progress);
        case NormalAlgorithmType::IterativeReflectionAlgorithm:
            return EvaluateIterativeReflectionAlgorithm(path, index, progress);
        default: return {};
    }
}

Vector3 NormalModule::RotateNormalForUserAngles(const BezierPath3D& path, int index, float progress, Vector3 normal) {
    return RotateAbout(normal, path.EvaluateDirection(index, progress), path.EvaluateNormalOffset(index, progress));
}

Vector3 NormalModule::EvaluateTangentAlgorithm(const BezierPath3D& path, int index, float progress) {
    const Vector3 direction = path.EvaluateDirection(index, progress);
    // The double cross product removes the part of constantVector that runs along the path.
    // Direction (0.6, 0.8, 0) with constant (0, 1, 0) leaves (-0.48, 0.36, 0), normalised to
    // (-0.8, 0.6, 0). A constant parallel to the path leaves zero.
    return Vector3::Cross(Vector3::Cross(direction, path.constantVector), direction).Normalized();
}

Vector3 NormalModule::EvaluateIterativeReflectionAlgorithm(const BezierPath3D& path, int index, float progress) {
    EnsureCacheOfIterativeReflectionAlgorithm(path);

    const auto count = std::ssize(_normalsCache);
    const auto sample = [&](float withinSegment) {
        const auto i = std::max<std::ptrdiff_t>(0, std::ptrdiff_t{index} * CacheDensity + Math::ToInt(withinSegment));
        // Past the last sample a closed path goes on from the first, while an open one stays on
        // the last.
        return _normalsCache[path.closed ? i % count : std::min(i, count - 1)];
    };
    // Segment 1 at progress 0.52 gives place 10.4, so samples 30 and 31 are blended with weights
    // 0.6 and 0.4.
    const float place = progress * CacheDensity;
    const float fraction = place - std::floor(place);
    return (sample(std::floor(place)) * (1 - fraction) + sample(std::ceil(place)) * fraction).Normalized();
}

void NormalModule::EnsureCacheOfIterativeReflectionAlgorithm(const BezierPath3D& path) {
    // ClearCache leaves the cached points as they are, so the test for an empty cache is what
    // forces new samples after it.
    if (!_normalsCache.empty() && _cachedClosed == path.closed && _cachedPoints == path.Points()) return;

    ClearCache();
    SampleReflections(path);
    if (path.closed) SpreadClosingTwist(path);
    _cachedPoints = path.Points();
    _cachedClosed = path.closed;
}

void NormalModule::ClearCache() {
    _normalsCache.clear();
}

// The double-reflection method for rotation-minimising frames.
void NormalModule::SampleReflections(const BezierPath3D& path) {
    // Equal steps of progress, not of distance, put sample i at segment i / CacheDensity, as the
    // lookup expects. A path with fewer than 2 points throws on the next line, before anything is
    // stored.
    SegmentEnumerator walker = path.GetEnumerator(SampleStep);
    Vector3 lastPoint = walker.CurrentPoint();
    Vector3 lastTangent = walker.CurrentDirection();
    Vector3 reference{0, 1, 0};

    // The first move stays at the start, where neither reflection has anything to do.
    while (walker.MoveForwardByPercent(SampleStep)) {
        const Vector3 point = walker.CurrentPoint();
        const Vector3 tangent = walker.CurrentDirection();
        const Vector3 step = point - lastPoint;
        // The first reflection carries the frame over to the new point, and the second turns the
        // mirrored tangent onto the real one.
        reference = Reflect(Reflect(reference, step), tangent - Reflect(lastTangent, step));
        // Along z the reference (0, 1, 0) gives (1, 0, 0), hence the sideways start.
        _normalsCache.push_back(Vector3::Cross(reference, tangent).Normalized());
        lastPoint = point;
        lastTangent = tangent;
    }
}

// A frame carried round a loop comes back twisted; undoing that a little at each sample hides the seam.
void NormalModule::SpreadClosingTwist(const BezierPath3D& path) {
    const float twist = Vector3::SignedAngle(_normalsCache.back(), _normalsCache.front(), path.EvaluateDirection(0, 0));
    if (std::abs(twist) <= 0.1f) return;

    const int last = static_cast<int>(_normalsCache.size()) - 1;
    for (int i = 1; i <= last; ++i) {
        const Vector3 tangent = path.EvaluateDirection(i / CacheDensity, i % CacheDensity * SampleStep);
        // The share grows from nothing at sample 0 to the whole twist at the last: with 40 samples
        // and a twist of 39 degrees, sample i turns by i degrees.
        _normalsCache[i] = RotateAbout(_normalsCache[i], tangent, twist * i / last).Normalized();
    }
}

}  // namespace Korvel
