/*
 * Keeps a curve in two forms: the stored keys, and a KeyframeCurve built from them for evaluation.
 * EnsureInit builds the second and must come before Evaluate. Both are held by shared pointers, so
 * copies share them until one copy replaces its own.
 */
#include "animation/curve.h"

#include "engine/core/fields/text_node.h"

namespace Korvel::Animation {

void Keyframe::Describe(Fields<Keyframe>& fields) {
    fields.Add("time", &Keyframe::time)
        .Add("value", &Keyframe::value)
        .Add("inTangent", &Keyframe::inTangent)
        .Add("outTangent", &Keyframe::outTangent)
        .ReadWith([](Keyframe& key, const TextNode& text) { text.ReadTuple(key); });
}

void Curve::Describe(Fields<Curve>& fields) {
    fields.Add(c_keyArrayName, &Curve::_keys).ReadWith([](Curve& curve, const TextNode& text) {
        // An object is read field by field; any other form is read directly as the key array.
        text.IsObject() ? text.ReadFields(curve) : text.Read(curve._keys);
    });
}

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::make_shared<std::vector<Keyframe>>(std::move(keys))) {}

std::vector<Keyframe>& Curve::Keys() const {
    if (!_keys) throw InvalidOperation("The curve has no key array.");
    return *_keys;
}

float Curve::TotalTime() const {
    if (Keys().empty()) throw std::out_of_range("The curve has no keys.");
    return Keys().back().time;
}

void Curve::EnsureInit(bool forced) {
    // Replaces this object's pointer alone: a copy made earlier keeps what it had, and needs its
    // own EnsureInit. Keys edited through Keys() don't reach Evaluate until a forced call.
    if (forced || !_curve) _curve = std::make_shared<KeyframeCurve>(ToAnimationCurve());
}

float Curve::Evaluate(float time) const {
    if (!_curve) throw InvalidOperation("The curve is evaluated before EnsureInit.");
    return _curve->Evaluate(time);
}

// Copies the keys, so the result doesn't follow later edits.
KeyframeCurve Curve::ToAnimationCurve() const {
    return KeyframeCurve(std::vector<CurveKey>(Keys().begin(), Keys().end()));
}

void Curve::UpdateKeys(KeyframeCurve curve) {
    // The keys are copied out before the curve is moved from on the next line; the reverse order
    // would read a moved-from object. Copies of this Curve keep the old array.
    _keys = std::make_shared<std::vector<Keyframe>>(curve.Keys().begin(), curve.Keys().end());
    _curve = std::make_shared<KeyframeCurve>(std::move(curve));
}

}  // namespace Korvel::Animation
