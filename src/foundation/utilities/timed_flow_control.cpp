/*
 * Stores allowances as seconds, so that elapsed time adds to them directly and each granted event
 * takes off the price of one.
 */
#include "foundation/utilities/timed_flow_control.h"

#include "engine/core/fields/fields.h"

namespace Korvel {

void TimedFlowControl::Describe(Fields<TimedFlowControl>& fields) {
    fields.Add("minCooldown", &TimedFlowControl::minCooldown)
        .Add("increaseCooldown", &TimedFlowControl::increaseCooldown)
        .Add("maxStack", &TimedFlowControl::maxStack);
}

void TimedFlowControl::Initialize() {
    _lastSpawnTime = -Math::Infinity;
    _stack = maxStack * increaseCooldown;
}

bool TimedFlowControl::TryGetOne(float time) {
    const float elapsed = time - _lastSpawnTime;
    const float earned = _stack + elapsed;
    // A refusal changes nothing, so the time waited still counts at the next call.
    if (elapsed < minCooldown || earned < increaseCooldown) return false;
    _lastSpawnTime = time;
    // With increaseCooldown 2 and maxStack 3, a full store goes from 6 to 4.
    _stack = std::min(earned, increaseCooldown * maxStack) - increaseCooldown;
    return true;
}

}  // namespace Korvel
