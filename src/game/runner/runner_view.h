#pragma once

#include "engine/core/math/pose.h"

namespace Korvel::Runner {

/// What a camera sees of something that runs along a road.
class IRunner {
public:
    virtual ~IRunner() = default;

    virtual Vector3 Velocity() const = 0;
    /// Its place on the road's centre line, which the offsets are measured from.
    virtual Pose AnchorPose() const = 0;
    virtual float SideOffset() const = 0;
    virtual float UpOffset() const = 0;
    virtual bool IsRunning() const = 0;
};

}  // namespace Korvel::Runner
