/*
 * Probes for ground once per Update and keeps the answer and its normal. DisableGround sets a
 * deadline that Update and GetOnGround both check, so the runner counts as airborne at once,
 * without waiting for the next probe.
 */
#include "game/runner/modules/ground_module.h"

#include "engine/core/time.h"
#include "game/runner/ground_probe.h"

namespace Korvel::Runner {

void GroundModule::Describe(Fields<GroundModule>& fields) {
    fields.Add("minOnGroundTime", &GroundModule::minOnGroundTime)
        .Add("groundCheckHeight", &GroundModule::groundCheckHeight);
}

void GroundModule::Update(const Transform& runner) {
    const Ray down(runner.Position(), -runner.Up());
    const auto ground =
        IsForcedAir() ? std::nullopt : ProbeGround(runner, down, groundCheckHeight, DefaultGroundLayers);
    _onGround = ground.has_value();
    _groundNormal = ground ? ground->normal : Vector3::Up();
}

void GroundModule::DisableGround(float time) {
    // Overlapping calls keep the later deadline: at 10.0 s, asking for 0.1 s leaves one of 10.15 s
    // untouched.
    _disableGroundUntil = std::max(Time::Now() + time, _disableGroundUntil);
}

bool GroundModule::IsForcedAir() const {
    return Time::Now() < _disableGroundUntil;
}

}  // namespace Korvel::Runner
