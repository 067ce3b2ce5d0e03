#pragma once

namespace Korvel {

template <class T>
class Fields;

/// A rate limiter that allows a burst: allowances build up over time, and each event spends one.
class TimedFlowControl {
public:
    static void Describe(Fields<TimedFlowControl>& fields);

    /// Fills the store of allowances.
    void Initialize();
    /// Whether one more event may happen at `time`, on any clock that doesn't run backwards.
    bool TryGetOne(float time);

    float minCooldown = 0.0f;       ///< The fewest seconds between two events.
    float increaseCooldown = 0.0f;  ///< Seconds to earn one allowance.
    float maxStack = 0.0f;          ///< The most allowances that can be stored.

private:
    float _lastSpawnTime = 0.0f;
    float _stack = 0.0f;  ///< The stored allowances, in seconds.
};

}  // namespace Korvel
