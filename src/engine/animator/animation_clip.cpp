/*
 * Reads animation clips from text and samples their tracks. Reading a track settles the address
 * first, because the property and axis found there decide how its values are read; the values then
 * become either one constant key or a list of timed keys. ReadMotion gathers the tracks and works
 * out the clip's length. In playback, TimeAfter turns played rounds into a time, Sample finds the
 * value there, and Over lays it on the pose beneath.
 */
#include "engine/animator/animation_clip.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/fields/text_node.h"

namespace Korvel {
namespace {

bool StripPrefix(std::string_view& text, char mark) {
    const bool found = text.starts_with(mark);
    if (found) text.remove_prefix(1);
    return found;
}

/// Removes and returns what stands before `separator`; all of the text when there is none.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

void ReadSuffix(AnimationTrack& track, std::string_view suffix, const TextNode& text) {
    // Here the suffix picks an item, not an axis: "blendShape.3" sets index to 3 and leaves axis
    // at AllAxes.
    if (track.property->reach == AnimatedProperty::Reach::Indexed) {
        const char* end = suffix.data() + suffix.size();
        if (std::from_chars(suffix.data(), end, track.index).ptr != end || track.index < 0 || track.index > 255) {
            text.Fail("expected an index from 0 to 255 after the dot");
        }
        return;
    }
    // The length check matters because find would also accept "xy" within "xyz".
    const std::size_t axis = suffix.size() == 1 ? track.property->axes.find(suffix) : std::string_view::npos;
    if (axis == std::string_view::npos) text.Fail("the property has no such part");
    track.axis = static_cast<int>(axis);
}

/// Parses `[?][path:][+]property[.axis]`.
void ReadAddress(AnimationTrack& track, const TextNode& text) {
    // "?arm:+rotation.z" gives optional, path "arm", relative, the rotation property and axis 2.
    // The colon is looked for first, since TakeUntil would otherwise take a whole address without
    // one as the path.
    std::string_view address = text.Key();
    track.optional = StripPrefix(address, '?');
    if (address.find(':') != std::string_view::npos) track.path = TakeUntil(address, ':');
    track.relative = StripPrefix(address, '+');
    track.property = AnimatedProperty::Find(TakeUntil(address, '.'));
    if (!track.property) text.Fail("no such property can be animated");
    if (!address.empty()) ReadSuffix(track, address, text);
}

/// Takes "outBack" as well as "OutBack".
Ease ReadEase(const TextNode& text) {
    std::string name = text.String();
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    for (const auto& enumerator : std::get<EnumType>(TypeOf<Ease>().shape).enumerators) {
        if (enumerator.name == name) return static_cast<Ease>(enumerator.value);
    }
    return text.As<Ease>();
}

Vector4 ReadValue(const AnimationTrack& track, const TextNode& text) {
    if (text.IsBool()) return Vector4::One() * (text.As<bool>() ? 1.0f : 0.0f);
    // One number fills all four parts, so "position.y" with 2 becomes (2, 2, 2, 2) and Over can
    // take whichever axis it needs.
    if (text.IsNumber() || track.axis != AnimationTrack::AllAxes) return Vector4::One() * text.As<float>();
    const std::string_view axes = track.property->axes;
    if (axes == "rgba") return Vector4(text.As<Color>());
    if (text.Items().size() != axes.size()) text.Fail("expected one number, or one for each axis");
    return text.As<Vector4>();
}

bool IsConstant(const TextNode& text) {
    // [0, 1, 0] is one constant vector, while [[0, 1], [2, 5]] holds keys.
    return !text.IsArray() || std::ranges::all_of(text.Items(), &TextNode::IsNumber);
}

void ReadKeys(AnimationTrack& track, const TextNode& text) {
    Ease usualEase = Ease::Smooth;
    for (const TextNode& item : text.Items()) {
        if (item.IsString()) {
            // A string between keys sets the easing of the keys after it; a key's third part
            // overrides it for that key alone.
            usualEase = ReadEase(item);
            continue;
        }
        const std::vector<TextNode> parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3) item.Fail("expected [time, value] or [time, value, easing]");
        const float time = parts[0].As<float>();
        const float earliest = track.keys.empty() ? 0 : track.keys.back().time;
        // Sample searches by time and needs this order. Equal times are allowed and make a jump;
        // NaN needs the isfinite test, as it would pass the comparison.
        if (!std::isfinite(time) || time < earliest) item.Fail("times start at 0 or later and never go back");
        track.keys.push_back({time, ReadValue(track, parts[1]), parts.size() == 3 ? ReadEase(parts[2]) : usualEase});
    }
    if (track.keys.empty()) text.Fail("expected at least one key");
}

}  // namespace

AnimationTrack AnimationTrack::Read(const TextNode& text) {
    AnimationTrack track;
    ReadAddress(track, text);
    if (IsConstant(text)) {
        track.keys.push_back({.value = ReadValue(track, text)});
    } else {
        ReadKeys(track, text);
    }
    return track;
}

Vector4 AnimationTrack::Sample(float time) const {
    // Finds the first key later than time. The key before it is at or before time, so the division
    // below is never by zero. With linear easing, keys (0, 0) and (2, 10) give 2.5 at time 0.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || property->kind == AnimatedProperty::Kind::Switch) return last.value;
    const float progress = (time - last.time) / (next->time - last.time);
    return Vector4::LerpUnclamped(last.value, next->value, Eased(next->ease, progress));
}

Vector4 AnimationTrack::Over(Vector4 beneath, float time) const {
    const Vector4 value = relative ? property->Combine(beneath, Sample(time)) : Sample(time);
    if (axis == AllAxes) return value;
    // A relative 5 on y over a position of (1, 2, 3) gives (1, 7, 3).
    beneath[axis] = value[axis];
    return beneath;
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::length).Add("loop", &AnimationClip::loop);
    fields.ReadWith([](AnimationClip& clip, const TextNode& text) {
        text.ReadFields(clip, {"name", "tracks"});
        clip.ReadMotion(text);
        if (const auto name = text.Find("name")) clip.SetName(name->String());
    });
}

void AnimationClip::ReadMotion(const TextNode& text) {
    if (const auto members = text.Find("tracks")) {
        float end = 0;
        for (const TextNode& member : members->Items()) {
            end = std::max(end, tracks.emplace_back(AnimationTrack::Read(member)).keys.back().time);
        }
        // The latest key sets the length, unless no key lies after 0, as with constants; a
        // "length" member is read afterwards so that it wins.
        if (end > 0) length = end;
    }
    if (const auto loops = text.Find("loop")) loops->Read(loop);
    if (const auto seconds = text.Find("length")) {
        seconds->Read(length);
        // Written as a negation so that NaN fails too.
        if (!(length > 0) || std::isinf(length)) seconds->Fail("expected a length above 0");
    }
}

float AnimationClip::TimeAfter(double rounds) const {
    // At length 2, 2.25 rounds give 0.5 s in a loop and 2 s otherwise; -0.25 rounds give 1.5 s in
    // a loop.
    return length * static_cast<float>(loop ? rounds - std::floor(rounds) : Math::Clamp(rounds, 0, 1));
}

}  // namespace Korvel
