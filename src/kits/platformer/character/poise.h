#pragma once

#include "engine/core/fields/fields.h"

namespace Korvel::Platformer::Character {

/// Resistance to staggering: hits drain it, it recovers linearly over physics time, and it breaks when emptied.
class Poise {
public:
    static void Describe(Fields<Poise>& fields);

    float Max() const { return _max; }
    void SetMax(float max) { _max = max; }

    /// Fills it up and sets the recovery per second.
    void Reset(float recoverRate);
    void Reset() { Reset(_revocerRate); }
    void SetCurrent(float value);
    /// Recovery included.
    float GetCurrent() const;
    /// True when this empties it; it is then full again.
    bool DecreasePoise(float amount);

private:
    float _max = 0;
    float _current = 0;  ///< As it was at `_lastSetTime`.
    float _lastSetTime = 0;
    float _revocerRate = 0;
};

}  // namespace Korvel::Platformer::Character
