/*
 * Moves objects along lines of points. Each frame PathFollower adds to its distance, folds it into
 * the range its ending allows, and asks the path for the pose there. Progress is kept in the
 * follower and the path holds only its shape, so followers do not disturb each other. Distances
 * are in the path's local units and become world values at the end of PoseAt, so a path object
 * scaled up is also travelled faster.
 */
#include "engine/tween/path_follower.h"

#include "engine/core/fields/fields.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace Korvel {

void WaypointPath::Describe(Fields<WaypointPath>& fields) {
    fields.Add("points", &WaypointPath::points).Add("closed", &WaypointPath::closed);
}

float WaypointPath::Length() const {
    float length = 0;
    for (std::size_t i = 0; i < SegmentCount(); ++i) length += Segment(i).Magnitude();
    return length;
}

Pose WaypointPath::PoseAt(float distance) const {
    Vector3 position = points.empty() ? Vector3() : points.front();
    Vector3 heading;
    for (std::size_t i = 0; i < SegmentCount(); ++i) {
        heading = Segment(i);
        const float length = heading.Magnitude();
        // With segments of 3 and 4 and a distance of 5, the first pass leaves 2 and the second
        // stops halfway along its segment.
        position = points[i] + heading * Math::InverseLerp(0, length, distance);
        distance -= length;
        if (distance <= 0) break;
    }
    const Transform& space = GetTransform();
    return {space.TransformPoint(position), Quaternion::LookRotation(space.TransformVector(heading))};
}

std::size_t WaypointPath::SegmentCount() const {
    // Four points make four segments when closed and three when open. The empty case is caught
    // first because size() - 1 would wrap around.
    return closed || points.empty() ? points.size() : points.size() - 1;
}

Vector3 WaypointPath::Segment(std::size_t index) const {
    return points[(index + 1) % points.size()] - points[index];
}

void PathFollower::Describe(Fields<PathFollower>& fields) {
    fields.Add("path", &PathFollower::path)
        .Add("speed", &PathFollower::speed)
        .Add("distance", &PathFollower::distance)
        .Add("ending", &PathFollower::ending)
        .Add("turns", &PathFollower::turns);
}

void PathFollower::OnFrame() {
    if (!path) return;
    const float length = path->Length();
    distance += speed * Time::Delta();
    // Reverse counts there and back as one round of twice the length. On a path of 10, a distance
    // of 13 is on the way back, at 20 - 13 = 7. The other endings stay within the length and so
    // never count as returning.
    distance = ending == Ending::Stop ? Math::Clamp(distance, 0, length)
                                      : Math::Repeat(distance, ending == Ending::Reverse ? 2 * length : length);

    const bool returning = distance > length;
    const Pose pose = path->PoseAt(returning ? 2 * length - distance : distance);
    GetTransform().SetPosition(pose.position);
    if (turns) GetTransform().SetRotation(returning ? pose.rotation * Quaternion::Euler(0, 180, 0) : pose.rotation);
}

}  // namespace Korvel
