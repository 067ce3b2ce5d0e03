#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math/keyframe_curve.h"

namespace Korvel::Animation {

/// A stored key of a `Curve`. Tangents are slopes, in value per unit of time.
struct Keyframe {
    static void Describe(Fields<Keyframe>& fields);

    Keyframe() = default;
    Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
    Keyframe(const CurveKey& key) : Keyframe(key.time, key.value, key.inTangent, key.outTangent) {}
    operator CurveKey() const { return {time, value, inTangent, outTangent}; }

    bool operator==(const Keyframe&) const = default;

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A keyframe curve that component data can store. A copy shares the keys and whatever has been built from them.
class Curve {
public:
    static constexpr std::string_view c_keyArrayName = "_keys";

    static void Describe(Fields<Curve>& fields);

    /// No curve at all, as opposed to the empty one of `New`.
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);
    static Curve New() { return Curve(std::vector<Keyframe>()); }

    bool IsValid() const { return _keys != nullptr; }
    /// Throws for a curve that is not valid.
    std::vector<Keyframe>& Keys() const;
    /// The time of the last key; there must be one.
    float TotalTime() const;

    /// Makes it ready to evaluate; `forced`, again after its keys have changed.
    void EnsureInit(bool forced = false);
    float Evaluate(float time) const;

    KeyframeCurve ToAnimationCurve() const;
    void UpdateKeys(KeyframeCurve curve);

private:
    std::shared_ptr<std::vector<Keyframe>> _keys;
    std::shared_ptr<const KeyframeCurve> _curve;
};

}  // namespace Korvel::Animation
