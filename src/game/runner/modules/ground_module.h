#pragma once

#include "engine/scene/transform.h"

namespace Korvel::Runner {

/// Feels for the ground under a runner's feet, on the default layer.
class GroundModule {
public:
    static void Describe(Fields<GroundModule>& fields);

    void Update(const Transform& runner);

    bool GetOnGround() const { return _onGround && !IsForcedAir(); }
    /// Straight up while there is no ground.
    Vector3 GroundNormal() const { return _groundNormal; }
    /// Ignores the ground for at least `time` seconds.
    void DisableGround(float time);
    bool IsForcedAir() const;

    float minOnGroundTime = 0.05f;  ///< Stored, but without effect.
    float groundCheckHeight = 0.3f;

private:
    Vector3 _groundNormal = Vector3::Up();
    float _disableGroundUntil = 0;
    bool _onGround = false;
};

}  // namespace Korvel::Runner
