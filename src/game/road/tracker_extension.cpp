/*
 * Notes where the object stands as seen from a road tracker, then on each physics step advances
 * the tracker and sends the body to the same spot beside the new pose.
 */
#include "game/road/tracker_extension.h"

#include "engine/physics3d/rigid_body.h"

namespace Korvel::Tembrik::Helper {

void TrackerExtension::Describe(Fields<TrackerExtension>& fields) {
    fields.Add("body", &TrackerExtension::body).Add("_useExtension", &TrackerExtension::_useExtension);
}

void TrackerExtension::Init(Core::LevelPlayer&, const Runner::RoadTracker& tracker, float speed) {
    _speed = speed;
    _tracker = tracker;
    _tracker.Update(*tracker.roadGenerator, tracker.CurrentItemIndex(), tracker.CurrentPercentage());
    // Uses up the move that is swallowed after `Update`, so that the first physics step already
    // advances.
    _tracker.MoveForwardByPercent(0);
    _trackerDiff = _tracker.Current().InverseTransformPoint(GetTransform().Position());
}

void TrackerExtension::OnPhysicsStep() {
    if (!_useExtension || !_tracker.IsValid()) return;
    _tracker.MoveForward(_speed * Time::Delta());
    const Pose anchor = _tracker.Current();
    _diff = anchor.TransformPoint(_trackerDiff);
    body->MoveRotation(anchor.rotation);
    body->MovePosition(_diff);
}

}  // namespace Korvel::Tembrik::Helper
