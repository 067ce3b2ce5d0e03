#pragma once

#include <memory>

#include "geometry/paths/bezier_path_3d.h"

namespace Korvel::Runner {

class RoadGeneratorData;

/// A cursor on a built road, which moves along the curve of one piece after another.
///
/// Copies share one curve, so a copy that reaches another piece reloads it under all the others: whatever moves on its
/// own needs a tracker that was constructed, not copied. After being placed at a road position, a tracker swallows its
/// first move; `MoveForwardByPercent(0)` gets that out of the way.
class RoadTracker {
public:
    /// On no road, until `Update`.
    RoadTracker() = default;
    /// At the start of the road.
    explicit RoadTracker(RoadGeneratorData& road);
    RoadTracker(RoadGeneratorData& road, int pieceIndex, float piecePercentage);

    /// Places it at a road position. A default tracker gets a curve of its own.
    void Update(RoadGeneratorData& road, int pieceIndex, float piecePercentage);

    bool IsValid() const { return static_cast<bool>(roadGenerator); }
    int CurrentItemIndex() const { return _currentItem; }
    /// On the road's centre line, facing along it.
    Pose Current() const;
    Vector3 CurrentPosition() const { return _enumerator.CurrentPoint(); }
    Vector3 CurrentDerivative() const { return _enumerator.CurrentDerivative(); }
    Vector3 CurrentSecondDerivative() const { return _enumerator.CurrentSecondDerivative(); }
    /// Of the current piece, from 0 to 1.
    float CurrentPercentage() const;
    /// Of the whole road, roughly: it jumps ahead between pieces and never reaches 1. 0 on a road without pieces.
    float AproximateProgress() const;

    // Every move stops at an end of the road, and then returns false.

    /// By `BezierPath3D`'s estimate of length: on a straight, two thirds of `amount` are really travelled.
    bool MoveForward(float amount);
    /// 1 is a whole segment.
    bool MoveForwardByPercent(float amount);
    /// By true distance, for steps that are short beside a piece.
    bool MoveForwardSmallAmount(float amount);
    bool MoveBackwardSmallAmount(float amount);

    bool MoveNext() { return MoveForward(1); }
    void Reset() {}
    void Dispose() {}

    Ref<RoadGeneratorData> roadGenerator;

private:
    using Cursor = BezierPath3D::SegmentEnumerator;

    static constexpr int NoItem = -1;

    static Pose TransformPose(const Pose& pose, const Pose& parentPose, Vector3 parentScl);

    bool MoveAcrossPieces(bool (Cursor::*move)(float), float amount);
    void SetLocation(int pieceIndex, float piecePercentage);
    void JumpToItem(int index);
    bool SwitchToNextItem();
    bool SwitchToPreviousItem();
    float SegmentsPassed() const;

    int _currentItem = NoItem;
    std::shared_ptr<BezierPath3D> _bezierPath;  ///< Of the current piece, in the world.
    Cursor _enumerator;
};

}  // namespace Korvel::Runner
