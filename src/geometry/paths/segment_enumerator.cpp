/*
 * Moves a place along a path by estimated distance, by progress or by true distance. All the moves
 * end in Move, which uses up the rest of a segment, steps to the next one and goes on until the
 * amount is spent or the path ends. Amounts are taken as non-negative, since the heading carries
 * the sign.
 */
#include <utility>

#include "geometry/paths/bezier_path_3d.h"

namespace Korvel {

using SegmentEnumerator = BezierPath3D::SegmentEnumerator;

SegmentEnumerator::SegmentEnumerator(const BezierPath3D& path, float defaultMovement, int index, float progress)
    : _path(path), _index(HasSegments() ? index : NoSegment), _progress(progress), _movement(defaultMovement) {}

bool SegmentEnumerator::MoveForward(float movementLength) {
    return Move(movementLength, Unit::Distance, Heading::Forward);
}

bool SegmentEnumerator::MoveBackward(float movementLength) {
    return Move(movementLength, Unit::Distance, Heading::Backward);
}

bool SegmentEnumerator::MoveForwardByPercent(float percent) {
    return Move(percent, Unit::Percent, Heading::Forward);
}

bool SegmentEnumerator::MoveBackwardByPercent(float percent) {
    return Move(percent, Unit::Percent, Heading::Backward);
}

bool SegmentEnumerator::MoveBezierBySmallAmount(float amount) {
    return amount < 0 ? MoveBezierBackwardBySmallAmount(-amount) : MoveBySmallAmount(amount, Heading::Forward);
}

bool SegmentEnumerator::MoveBezierBackwardBySmallAmount(float amount) {
    return MoveBySmallAmount(amount, Heading::Backward);
}

bool SegmentEnumerator::Move(float amount, Unit unit, Heading heading) {
    if (!std::exchange(_initialized, true)) return true;

    const bool forward = heading == Heading::Forward;
    while (HasSegments()) {
        const float length = unit == Unit::Distance ? CurrentSegmentLength() : 1;
        const float rest = length * (forward ? 1 - _progress : _progress);
        // An amount equal to the rest crosses into the next segment, and at the path's end returns
        // false with a leftover of 0. The strict test also passes over segments of zero length
        // before the division.
        if (amount < rest) {
            _progress += (forward ? amount : -amount) / length;
            _leftover = 0;
            return true;
        }
        amount -= rest;
        _progress = forward ? 1 : 0;
        if (!(forward ? TryIncrementIndex() : TryDecrementIndex())) break;
        // Enters the new segment at its near side: 1 becomes 0 going forward, 0 becomes 1 going
        // back. By percent, 0.5 from progress 0.8 ends at 0.3 of the next segment.
        _progress = 1 - _progress;
    }
    _leftover = amount;
    return false;
}

bool SegmentEnumerator::MoveBySmallAmount(float amount, Heading heading) {
    // Where a control lies on its point the curve stands still, and its speed can't turn a length into progress.
    const float speed = HasSegments() ? CurrentDerivative().Magnitude() : 0;
    if (speed == 0) return Move(amount, Unit::Distance, heading);

    // At speed 20 an amount of 1 is 0.05 of the segment. The leftover comes back as progress and
    // is turned into distance by the same speed.
    const bool onPath = Move(amount / speed, Unit::Percent, heading);
    _leftover *= speed;
    return onPath;
}

bool SegmentEnumerator::TryIncrementIndex() {
    if (_index >= LastSegment()) return false;
    ++_index;
    return true;
}

bool SegmentEnumerator::TryDecrementIndex() {
    if (_index <= 0) return false;
    --_index;
    return true;
}

// Goes to segment 0 even if the enumerator was created elsewhere, and keeps only the path and the
// default movement.
void SegmentEnumerator::Reset() {
    *this = SegmentEnumerator(*_path, _movement);
}

void SegmentEnumerator::RollForth() {
    SetCurrentProgress(LastSegment(), 1);
}

// Doesn't count as starting: on a fresh enumerator the next move still stays put.
void SegmentEnumerator::SetCurrentProgress(int index, float progress) {
    _index = index;
    _progress = progress;
}

float SegmentEnumerator::CurrentSegmentLength() const {
    const BezierPoints points = _path->GetBezierPoints(_index);
    return EstimateCurveLength(points.a1, points.c1, points.c2, points.a2);
}

float SegmentEnumerator::CalculateTotalLength() {
    float total = 0;
    // The member itself does the counting because CurrentSegmentLength reads it, so the place is
    // lost and Reset has to follow.
    for (_index = 0; HasSegments() && _index <= LastSegment(); ++_index) total += CurrentSegmentLength();
    Reset();
    return total;
}

}  // namespace Korvel
