#pragma once

#include "engine/scene/behaviour.h"
#include "game/road/road_tracker.h"

namespace Korvel {
class RigidBody;
}

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::Tembrik::Helper {

/// Carries a body along the road at a fixed offset from its centre line, and leaves it at the road's end.
class TrackerExtension final : public Behaviour {
public:
    static void Describe(Fields<TrackerExtension>& fields);

    /// Sets off from where `tracker` is, taking over its curve. `speed` is as `RoadTracker::MoveForward` measures it.
    void Init(Core::LevelPlayer& player, const Runner::RoadTracker& tracker, float speed);

    bool UseExtension() const { return _useExtension; }
    void SetUseExtension(bool use) { _useExtension = use; }
    const Runner::RoadTracker& Tracker() const { return _tracker; }
    /// Sets the offset, as seen from the tracker's pose.
    void SetDiff(Vector3 offset) { _trackerDiff = offset; }
    /// Where in the world the body was last sent.
    Vector3 GetDiff() const { return _diff; }

    Ref<RigidBody> body;

protected:
    void OnPhysicsStep() override;

private:
    bool _useExtension = false;
    Runner::RoadTracker _tracker;
    Vector3 _trackerDiff;
    float _speed = 0;
    Vector3 _diff;
};

}  // namespace Korvel::Tembrik::Helper
