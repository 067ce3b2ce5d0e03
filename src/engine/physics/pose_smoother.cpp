/*
 * Blends a transform between two physics steps for display and later restores it. Move records
 * where the step began and ended, Draw writes a blend of the two, and Rewind puts the end back.
 * Rewind has to come before the next Move or Draw, or the drawn pose would be taken for a real
 * one.
 */
#include "engine/physics/pose_smoother.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace Korvel {
namespace {

Pose LocalPose(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation()};
}

void SetLocalPose(Transform& transform, const Pose& pose) {
    transform.SetLocalPosition(pose.position);
    transform.SetLocalRotation(pose.rotation);
}

/// Takes position and rotation each from `ours` if `found` still is what we `left` there, and else from `theirs`.
Pose UnlessOverwritten(const Pose& found, const Pose& left, const Pose& ours, const Pose& theirs) {
    return {(found.position == left.position ? ours : theirs).position,
            (found.rotation == left.rotation ? ours : theirs).rotation};
}

}  // namespace

void PoseSmoother::Move(Transform& transform, const Pose& pose) {
    // Only the first move of a step sets the start, so two moves in one step blend from before the
    // first to after the second.
    if (std::exchange(_movedAt, Time::FixedNow()) != Time::FixedNow()) _from = LocalPose(transform);
    transform.SetPose(pose);
    _to = LocalPose(transform);
    _worldTo = pose;
}

bool PoseSmoother::Draw(Transform& transform) {
    if (_movedAt != Time::FixedNow()) return false;
    const Pose local = LocalPose(transform);
    if (local != _to) {
        // An overwritten part gets the same start and end, and so isn't blended.
        _from = UnlessOverwritten(local, _to, _from, local);
        _to = local;
        _worldTo = TruePose(transform);
    }
    const float fraction = Time::StepFraction();
    SetLocalPose(
        transform,
        {Vector3::Lerp(_from.position, _to.position, fraction),
         _from.rotation == _to.rotation ? _to.rotation : Quaternion::Lerp(_from.rotation, _to.rotation, fraction)});
    // Read back from the transform, because Rewind and TruePose compare the transform with it.
    _drawn = LocalPose(transform);
    return true;
}

void PoseSmoother::Rewind(Transform& transform) {
    if (!_drawn) return;
    const Pose local = LocalPose(transform);
    SetLocalPose(transform, UnlessOverwritten(local, *_drawn, _to, local));
    _drawn.reset();
}

Pose PoseSmoother::TruePose(const Transform& transform) const {
    const Pose world = transform.GetPose();
    return _drawn ? UnlessOverwritten(LocalPose(transform), *_drawn, _worldTo, world) : world;
}

}  // namespace Korvel
