#pragma once

#include "engine/scene/transform.h"

namespace Korvel::PoseExtensions {

inline Vector3 TransformPoint(const Pose& pose, Vector3 point) {
    return pose.TransformPoint(point);
}
inline Vector3 InverseTransformPoint(const Pose& pose, Vector3 point) {
    return pose.InverseTransformPoint(point);
}

/// The pose as seen from `source`.
inline Pose GetInverseTransformedBy(const Pose& pose, const Pose& source) {
    return {source.InverseTransformPoint(pose.position), source.rotation.Inverse() * pose.rotation};
}

/// Where a pose that is local to `transform` lies in the world.
inline Pose GetTransformedBy(const Pose& pose, const Transform& transform) {
    return transform.GetPose() * Pose{Vector3::Scale(pose.position, transform.LossyScale()), pose.rotation};
}

}  // namespace Korvel::PoseExtensions
