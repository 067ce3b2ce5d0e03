#pragma once

#include "engine/core/fields/fields.h"
#include "engine/core/math/scalar.h"

namespace Korvel {

/// A pool of hit points that stays between 0 and its maximum.
class Health {
public:
    static void Describe(Fields<Health>& fields) {
        fields.Add("_max", &Health::_max).Add("_current", &Health::_current);
    }

    Health() = default;
    /// Starts full.
    explicit Health(float max) : _max(max), _current(max) {}

    float Max() const { return _max; }
    void SetMax(float max) {
        _max = max;
        SetCurrent(_current);
    }

    float Current() const { return _current; }
    void SetCurrent(float current) { _current = Math::Clamp(current, 0.0f, _max); }

    /// From 0 to 1; not a number while the maximum is 0.
    float Percentage() const { return _current / _max; }
    void SetPercentage(float fraction) { SetCurrent(_max * fraction); }

    bool Alive() const { return _current != 0.0f; }
    bool Full() const { return _current == _max; }

private:
    float _max = 0.0f;
    float _current = 0.0f;
};

}  // namespace Korvel
