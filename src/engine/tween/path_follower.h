#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Korvel {

/// A line through points in its object's space, which any number of followers may share.
class WaypointPath final : public Component {
public:
    static void Describe(Fields<WaypointPath>& fields);

    /// In the object's own units, as are all distances along the path.
    float Length() const;
    /// The world position at `distance` from the start, looking along the path. Beyond an end, that end.
    Pose PoseAt(float distance) const;

    std::vector<Vector3> points;
    bool closed = false;  ///< Whether the last point leads back to the first.

private:
    std::size_t SegmentCount() const;
    Vector3 Segment(std::size_t index) const;
};

/// Carries its object along a path.
class PathFollower final : public Behaviour {
public:
    enum class Ending { Loop, Reverse, Stop };

    static void Describe(Fields<PathFollower>& fields);

    Ref<WaypointPath> path;
    float speed = 1;     ///< Units per second.
    float distance = 0;  ///< Travelled so far; authored, it spaces followers out.
    Ending ending = Ending::Loop;
    bool turns = false;  ///< Whether the object also looks along the path.

protected:
    void OnFrame() override;
};

}  // namespace Korvel
