#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Korvel {

template <class T>
class Fields;

/// Points joined by cubic Bezier segments, open or closed, with an up vector ("normal") along the way.
///
/// Segment i runs from point i to point i + 1. The segment that starts at the last point leads back to the first and
/// can be evaluated on an open path too: road pieces read the direction of their far end from it.
class BezierPath3D : public Object {
public:
    /// How a point's two controls were authored. Nothing enforces it at run time.
    enum class ControlMode { Automatic, Mirrored, Aligned, Free };

    enum class NormalAlgorithmType {
        None,                          ///< Every normal is zero.
        ConstantVector,                ///< `constantVector` itself.
        TangentAlgorithm,              ///< The part of `constantVector` that is perpendicular to the path.
        IterativeReflectionAlgorithm,  ///< Carried along with the least twist; starts out sideways, not up.
    };

    struct Point {
        static void Describe(Fields<Point>& fields);

        bool operator==(const Point&) const = default;

        Vector3 position;
        Vector3 leftControl;     ///< Shapes the segment that ends here.
        Vector3 rightControl;    ///< Shapes the segment that starts here.
        float normalOffset = 0;  ///< Roll about the path, in degrees.
    };
    using PointList = std::vector<Point>;

    /// One segment: from `a1` to `a2`, pulled towards `c1` and `c2`.
    struct BezierPoints {
        Vector3 a1, c1, c2, a2;
        float normalOffset1 = 0;
        float normalOffset2 = 0;
    };

    /// A place on a path.
    struct SegmentInfo {
        int index = 0;
        float progress = 0;  ///< From 0 to 1 within the segment.
    };

    class NormalModule;
    class SegmentEnumerator;

    static void Describe(Fields<BezierPath3D>& fields);

    static Vector3 EvaluateCurve(const BezierPoints& points, float t);
    static Vector3 EvaluateCurve(Vector3 a1, Vector3 c1, Vector3 c2, Vector3 a2, float t);
    static Vector3 EvaluateDerivative(const BezierPoints& points, float t);
    static Vector3 EvaluateCurveSecondDerivative(const BezierPoints& points, float t);
    /// The chord plus half the control polygon, so a straight segment measures 1.5 times its true length. Every move
    /// by distance uses this measure, and the speeds and tile lengths of the content are tuned to it.
    static float EstimateCurveLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

    PointList& Points() { return _points; }
    const PointList& Points() const { return _points; }
    int PointCount() const { return static_cast<int>(_points.size()); }

    /// `index` may wrap around once. Throws `std::out_of_range` beyond that, or with fewer than 2 points.
    BezierPoints GetBezierPoints(int index) const;

    Vector3 Evaluate(int index, float progress) const;
    Vector3 EvaluateDerivative(int index, float progress) const;
    Vector3 EvaluateSecondDerivative(int index, float progress) const;
    Vector3 EvaluateDirection(int index, float progress) const;
    /// Uses the module that all paths of the world share.
    Vector3 EvaluateNormal(int index, float progress) const;
    Vector3 EvaluateNormal(NormalModule& module, int index, float progress) const;
    /// The roll in degrees, blended the shorter way round.
    float EvaluateNormalOffset(int index, float progress) const;

    SegmentEnumerator GetEnumerator(float defaultMovement, int index = 0, float progress = 0) const;

    /// Places every control so that the path runs smoothly through its points.
    void UpdateControlsForAuto();
    void UpdateControlsForAuto(Point& point, Vector3 prev, Vector3 next) const;

    std::shared_ptr<BezierPath3D> Clone() const;

    bool closed = false;
    float autoControlLength = 0.3f;  ///< An automatic control's reach, as a share of the way to the neighbour.
    ControlMode controlMode = ControlMode::Free;
    NormalAlgorithmType normalAlgorithm = NormalAlgorithmType::TangentAlgorithm;
    bool flipNormals = false;
    Vector3 constantVector{0, 1, 0};

private:
    PointList _points;
};

/// Computes a path's normals, and keeps the samples of the last path that needed the reflection algorithm.
class BezierPath3D::NormalModule {
public:
    static constexpr int CacheDensity = 20;  ///< Samples per segment.

    /// The algorithm's vector, rolled, flipped and normalised.
    Vector3 GetNormal(const BezierPath3D& path, int index, float progress);
    Vector3 GetNormalFromAlgorithm(const BezierPath3D& path, int index, float progress);
    static Vector3 RotateNormalForUserAngles(const BezierPath3D& path, int index, float progress, Vector3 normal);
    static Vector3 EvaluateTangentAlgorithm(const BezierPath3D& path, int index, float progress);
    Vector3 EvaluateIterativeReflectionAlgorithm(const BezierPath3D& path, int index, float progress);

    /// Samples the path unless the cache is of the same shape. A road tracker refills one path piece after piece, so
    /// the path's identity would say nothing.
    void EnsureCacheOfIterativeReflectionAlgorithm(const BezierPath3D& path);
    void ClearCache();

private:
    void SampleReflections(const BezierPath3D& path);
    void SpreadClosingTwist(const BezierPath3D& path);

    std::vector<Vector3> _normalsCache;
    PointList _cachedPoints;
    bool _cachedClosed = false;
};

/// A place on a path that can be moved along it. It doesn't own the path, and sees later edits to it.
///
/// The first move of any kind only starts the enumerator: it returns true and stays put. Later moves return false on
/// reaching an end of the path, with what they could not travel in `Leftover`. Backward moves never wrap around.
class BezierPath3D::SegmentEnumerator {
public:
    SegmentEnumerator() = default;
    SegmentEnumerator(const BezierPath3D& path, float defaultMovement, int index = 0, float progress = 0);

    // By distance, as `EstimateCurveLength` measures it.
    bool MoveForward(float movementLength);
    bool MoveBackward(float movementLength);
    bool MoveNext() { return MoveForward(_movement); }
    bool MoveNext(float movement) { return movement >= 0 ? MoveForward(movement) : MoveBackward(-movement); }

    // By progress: 1 is a whole segment.
    bool MoveForwardByPercent(float percent);
    bool MoveBackwardByPercent(float percent);

    // By true distance, accurate while the curve's speed changes little over the move.
    bool MoveBezierBySmallAmount(float amount);
    bool MoveBezierBackwardBySmallAmount(float amount);

    bool TryIncrementIndex();
    bool TryDecrementIndex();
    /// Back to the beginning, not started.
    void Reset();
    /// Jumps to the end.
    void RollForth();
    void SetCurrentProgress(int index, float progress);
    void Dispose() {}

    float CurrentSegmentLength() const;
    /// Also resets the enumerator.
    float CalculateTotalLength();

    SegmentInfo Current() const { return {_index, _progress}; }
    Vector3 CurrentPoint() const { return _path->Evaluate(_index, _progress); }
    Vector3 CurrentDirection() const { return _path->EvaluateDirection(_index, _progress); }
    Vector3 CurrentDerivative() const { return _path->EvaluateDerivative(_index, _progress); }
    Vector3 CurrentSecondDerivative() const { return _path->EvaluateSecondDerivative(_index, _progress); }
    Vector3 CurrentNormal() const { return _path->EvaluateNormal(_index, _progress); }
    float CurrentNormalOffset() const { return _path->EvaluateNormalOffset(_index, _progress); }
    int PointCount() const { return _path->PointCount(); }

    /// What the last move could not travel, in that move's unit.
    float Leftover() const { return _leftover; }
    void SetLeftover(float leftover) { _leftover = leftover; }

private:
    enum class Unit { Distance, Percent };
    enum class Heading { Forward, Backward };

    /// The index of an enumerator whose path has no segment.
    static constexpr int NoSegment = 10;

    bool Move(float amount, Unit unit, Heading heading);
    bool MoveBySmallAmount(float amount, Heading heading);
    bool HasSegments() const { return PointCount() >= 2; }
    int LastSegment() const { return PointCount() - (_path->closed ? 1 : 2); }

    Ref<const BezierPath3D> _path;
    int _index = 0;
    float _progress = 0;
    float _movement = 0;
    bool _initialized = false;
    float _leftover = 0;
};

}  // namespace Korvel
