#pragma once

#include <vector>

namespace Korvel {

template <class T>
class Fields;

/// A point that a curve passes through. Tangents are slopes; an infinite one makes a step that holds the earlier value.
struct CurveKey {
    static void Describe(Fields<CurveKey>& fields);

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const CurveKey&) const = default;
};

/// What a curve does before its first key or after its last.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A value over time: cubic Hermite pieces between keys. Without keys it is 0 everywhere.
class KeyframeCurve {
public:
    static void Describe(Fields<KeyframeCurve>& fields);

    KeyframeCurve() = default;
    /// The keys may come in any order.
    explicit KeyframeCurve(std::vector<CurveKey> keys);

    static KeyframeCurve Constant(float value);
    static KeyframeCurve Linear(float startTime, float startValue, float endTime, float endValue);

    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return _keys; }
    void AddKey(const CurveKey& key);
    bool IsEmpty() const { return _keys.empty(); }

    float Evaluate(float time) const;

    bool operator==(const KeyframeCurve&) const = default;

    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

private:
    void SortKeys();
    float Wrap(float time) const;

    std::vector<CurveKey> _keys;
};

}  // namespace Korvel
