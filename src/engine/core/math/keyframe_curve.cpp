/*
 * Evaluates curves through keys with slopes, and reads them from text. Evaluate first wraps the
 * time into the range of the keys, then finds the two keys around it and blends them with Hermite.
 * Searching and wrapping both take the first and last keys to be the earliest and latest, so
 * whatever changes the keys sorts them afterwards.
 */
#include "engine/core/math/keyframe_curve.h"

#include "engine/core/fields/text_node.h"
#include "engine/core/math/key_search.h"

namespace Korvel {
namespace {

// Here s is the fraction of the way between the keys. Tangents are slopes per unit of time, so
// they are multiplied by the duration to fit. With flat tangents, going from 0 to 4 gives 2 at s =
// 0.5.
float Hermite(const CurveKey& from, const CurveKey& to, float s) {
    // An infinite tangent must not reach the sum, where a zero weight would turn it into NaN. The
    // step ends at the next key, because SpanAt then returns that key as `from`.
    if (s == 0.0f || std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float duration = to.time - from.time;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * duration * from.outTangent +
           (3 * s2 - 2 * s3) * to.value + (s3 - s2) * duration * to.inTangent;
}

float Slope(const CurveKey& from, const CurveKey& to) {
    // Two keys at one time form a jump, which has no slope to divide out.
    return from.time == to.time ? 0.0f : (to.value - from.value) / (to.time - from.time);
}

void ReadKey(CurveKey& key, const TextNode& text) {
    text.ReadTuple(key);
    // Three items give one slope for both sides: [1, 2, 0.5] arrives and leaves at 0.5.
    if (text.IsArray() && text.Items().size() == 3) key.outTangent = key.inTangent;
}

/// A key written as just `[time, value]` heads straight for its neighbours.
std::vector<CurveKey> ReadKeys(const TextNode& text) {
    auto keys = text.As<std::vector<CurveKey>>();
    const std::vector<TextNode> items = text.Items();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys written with tangents, or as objects, keep what they were given. For [0, 0], [2, 4]
        // the slope between the two becomes 2, while the outer sides stay at 0.
        if (!items[i].IsArray() || items[i].Items().size() != 2) continue;
        if (i > 0) keys[i].inTangent = Slope(keys[i - 1], keys[i]);
        if (i + 1 < keys.size()) keys[i].outTangent = Slope(keys[i], keys[i + 1]);
    }
    return keys;
}

}  // namespace

void CurveKey::Describe(Fields<CurveKey>& fields) {
    fields.Add("time", &CurveKey::time)
        .Add("value", &CurveKey::value)
        .Add("inTangent", &CurveKey::inTangent)
        .Add("outTangent", &CurveKey::outTangent)
        .ReadWith(ReadKey);
}

void KeyframeCurve::Describe(Fields<KeyframeCurve>& fields) {
    fields.Add("keys", &KeyframeCurve::_keys)
        .Add("preWrap", &KeyframeCurve::preWrap)
        .Add("postWrap", &KeyframeCurve::postWrap)
        .AfterRead(&KeyframeCurve::SortKeys)
        .ReadWith([](KeyframeCurve& curve, const TextNode& text) {
            if (text.IsNumber()) {
                curve = Constant(text.As<float>());
            } else if (text.IsArray()) {
                curve = KeyframeCurve(ReadKeys(text));
            } else {
                text.ReadFields(curve);
                // Reads the keys again through ReadKeys, so that short keys get their slopes in
                // this form too. That replaces the list, hence the sort after it.
                if (const auto keys = text.Find("keys")) curve._keys = ReadKeys(*keys);
                curve.SortKeys();
            }
        });
}

KeyframeCurve::KeyframeCurve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    SortKeys();
}

KeyframeCurve KeyframeCurve::Constant(float value) {
    return KeyframeCurve({CurveKey{0.0f, value}});
}

KeyframeCurve KeyframeCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // The same slope at both ends turns the Hermite piece into a straight line.
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return KeyframeCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

// A key at a time already taken goes after the existing ones, so its value holds from that time
// on.
void KeyframeCurve::AddKey(const CurveKey& key) {
    _keys.push_back(key);
    SortKeys();
}

float KeyframeCurve::Evaluate(float time) const {
    // Must come first, as Wrap reads the first and last keys.
    if (_keys.empty()) return 0.0f;
    const auto [from, to, fraction] = SpanAt(_keys, Wrap(time));
    return Hermite(from, to, fraction);
}

void KeyframeCurve::SortKeys() {
    SortByTime(_keys);
}

float KeyframeCurve::Wrap(float time) const {
    const float start = _keys.front().time;
    const float end = _keys.back().time;
    // Both ends count as inside, so a looping curve still reaches its last value at the end time.
    if (time >= start && time <= end) return time;
    switch (time < start ? preWrap : postWrap) {
        // With keys from 1 to 3, time 3.5 is 2.5 past the start: Loop gives 1.5, and PingPong, on
        // its way back, 2.5.
        case CurveWrap::Loop: return start + Math::Repeat(time - start, end - start);
        case CurveWrap::PingPong: return start + Math::PingPong(time - start, end - start);
        // Clamp needs no change of time, since SpanAt returns the nearest key on both sides.
        default: return time;
    }
}

}  // namespace Korvel
