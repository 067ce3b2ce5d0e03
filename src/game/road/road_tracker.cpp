/*
 * Moves a cursor along a road, one piece at a time. The tracker holds the current piece's curve in
 * a path that it refills through `LoadCurve`, and an enumerator that walks that path. When a move
 * runs off the curve, the leftover is carried into the neighbouring piece; the move returns false
 * once the road has no further piece.
 */
#include "game/road/road_tracker.h"

#include "foundation/utilities/pose_extensions.h"
#include "game/road/road_curve.h"
#include "game/road/road_generator_component.h"

namespace Korvel::Runner {
namespace {

/// Where in its last segment a backward move enters a piece.
constexpr float ReentryProgress = 0.99f;

}  // namespace

// Two placeholder points give the enumerator a segment to stand on until the first piece's curve
// is loaded.
RoadTracker::RoadTracker(RoadGeneratorData& road) : roadGenerator(road), _bezierPath(std::make_shared<BezierPath3D>()) {
    _bezierPath->Points().resize(2);
    _enumerator = _bezierPath->GetEnumerator(0);
    SwitchToNextItem();
}

RoadTracker::RoadTracker(RoadGeneratorData& road, int pieceIndex, float piecePercentage) : RoadTracker(road) {
    SetLocation(pieceIndex, piecePercentage);
}

void RoadTracker::Update(RoadGeneratorData& road, int pieceIndex, float piecePercentage) {
    if (!_bezierPath) {
        *this = RoadTracker(road);
    } else if (roadGenerator.Get() != &road) {
        roadGenerator = road;
        // Makes `JumpToItem` load the curve even if the new road is entered at the same index.
        _currentItem = NoItem;
    }
    SetLocation(pieceIndex, piecePercentage);
}

Pose RoadTracker::Current() const {
    return {CurrentPosition(), Quaternion::LookRotation(_enumerator.CurrentDirection(), _enumerator.CurrentNormal())};
}

// With three points, halfway through the second segment is (1 + 0.5) / 2 = 0.75. `SetLocation`
// does the reverse.
float RoadTracker::CurrentPercentage() const {
    return SegmentsPassed() / static_cast<float>(_enumerator.PointCount() - 1);
}

// Gives each piece an equal share of the road, whatever its length.
float RoadTracker::AproximateProgress() const {
    if (_currentItem == NoItem) return 0;
    const float withinPiece = SegmentsPassed() / static_cast<float>(_enumerator.PointCount());
    return (withinPiece + static_cast<float>(_currentItem)) / static_cast<float>(roadGenerator->ItemCount());
}

bool RoadTracker::MoveForward(float amount) {
    return MoveAcrossPieces(&Cursor::MoveForward, amount);
}

bool RoadTracker::MoveForwardByPercent(float amount) {
    return MoveAcrossPieces(&Cursor::MoveForwardByPercent, amount);
}

bool RoadTracker::MoveForwardSmallAmount(float amount) {
    return amount < 0 ? MoveBackwardSmallAmount(-amount) : MoveAcrossPieces(&Cursor::MoveBezierBySmallAmount, amount);
}

// A negative amount changes sign as it is passed to the forward move, so the two can't call each
// other endlessly.
bool RoadTracker::MoveBackwardSmallAmount(float amount) {
    if (amount < 0) return MoveForwardSmallAmount(-amount);
    while (!_enumerator.MoveBezierBackwardBySmallAmount(amount)) {
        amount = _enumerator.Leftover();
        if (!SwitchToPreviousItem()) return false;
        // `JumpToItem` has left the cursor at the start of the piece, so it is moved to the last
        // segment, near its end.
        _enumerator.SetCurrentProgress(_bezierPath->PointCount() - 2, ReentryProgress);
    }
    return true;
}

Pose RoadTracker::TransformPose(const Pose& pose, const Pose& parentPose, Vector3 parentScl) {
    return PoseExtensions::GetInverseTransformedBy(Scaled(pose, parentScl), parentPose);
}

bool RoadTracker::MoveAcrossPieces(bool (Cursor::*move)(float), float amount) {
    while (!(_enumerator.*move)(amount)) {
        // Read before the switch, which replaces the enumerator. A move of 5 with 2 left in this
        // piece goes on with 3 in the next.
        amount = _enumerator.Leftover();
        if (!SwitchToNextItem()) return false;
    }
    return true;
}

void RoadTracker::SetLocation(int pieceIndex, float piecePercentage) {
    JumpToItem(pieceIndex);
    const auto [index, progress] = PlaceOnCurve(*_bezierPath, piecePercentage);
    _enumerator = _bezierPath->GetEnumerator(0, index, progress);
}

void RoadTracker::JumpToItem(int index) {
    // Leaves the cursor where it is; `SetLocation` places it afterwards in either case.
    if (index == _currentItem) return;
    roadGenerator->LoadCurve(index, *_bezierPath);
    // Set after the load, which throws for an index outside the road, so a failed jump keeps the
    // old index.
    _currentItem = index;
    _enumerator = _bezierPath->GetEnumerator(0);
    _enumerator.MoveForward(0);
}

bool RoadTracker::SwitchToNextItem() {
    if (_currentItem + 1 >= roadGenerator->ItemCount()) return false;
    JumpToItem(_currentItem + 1);
    return true;
}

bool RoadTracker::SwitchToPreviousItem() {
    if (_currentItem <= 0) return false;
    JumpToItem(_currentItem - 1);
    return true;
}

float RoadTracker::SegmentsPassed() const {
    const auto [index, progress] = _enumerator.Current();
    return static_cast<float>(index) + progress;
}

}  // namespace Korvel::Runner
