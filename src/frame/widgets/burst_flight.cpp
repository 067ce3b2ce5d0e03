/*
 * Animates copies of an image from a screen point into a target rectangle. `Fly` resets the state,
 * makes the copies if there are none yet and places them, still hidden, at the start. `OnFrame`
 * then advances one shared clock, from which each copy's own time follows by its index, and hands
 * it to `Place` or `Land`. Copies from `_landed` up to `_sent` are still to arrive, and the flight
 * is over when the two meet.
 */
#include "frame/widgets/burst_flight.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/reuse/a_reusable_item.h"

namespace Korvel::UI {
namespace {

// About 137.5 degrees, in radians. Successive multiples don't fall on the same direction, so any
// number of copies spreads well without knowing how many there are.
constexpr float GoldenAngle = 2.39996323f;
constexpr float GoldenFraction = 0.618034f;

/// Where copy `index` bursts to: spread evenly round the start, at mixed distances, and a little upward.
Vector2 BurstOffset(int index, float spread) {
    const float angle = static_cast<float>(index) * GoldenAngle;
    const float fraction = std::fmod(static_cast<float>(index) * GoldenFraction, 1.0f);
    // Between 0.55 and 1 times the spread. Copy 1 has the fraction 0.618 and goes 0.83 of it, copy
    // 2 has 0.236 and goes 0.66.
    const float distance = spread * (0.55f + 0.45f * fraction);
    return Vector2(std::cos(angle), std::sin(angle) + 0.4f) * distance;
}

/// How far through a phase of `length` seconds, `seconds` after its start; a phase of no length is over at once.
float Through(float seconds, float length) {
    return length > 0 ? Math::Clamp01(seconds / length) : 1.0f;
}

}  // namespace

void BurstFlight::Describe(Fields<BurstFlight>& fields) {
    fields.Add("image", &BurstFlight::image)
        .Add("count", &BurstFlight::count)
        .Add("spread", &BurstFlight::spread)
        .Add("burstTime", &BurstFlight::burstTime)
        .Add("flightTime", &BurstFlight::flightTime)
        .Add("flightEase", &BurstFlight::flightEase)
        .Add("bow", &BurstFlight::bow)
        .Add("stagger", &BurstFlight::stagger)
        .Add("landingScale", &BurstFlight::landingScale)
        .Add("unscaledTime", &BurstFlight::unscaledTime)
        .Add("landed", &BurstFlight::landed);
}

std::optional<Vector2> BurstFlight::CentrePixel(const RectTransform& rect) {
    const Ref<Canvas> canvas = Canvas::Above(rect);
    if (!canvas) return std::nullopt;
    return canvas->LocalToScreen(rect.GetTransform(), rect.GetRect().Center());
}

void BurstFlight::Fly(Vector2 startPixel, const Ref<RectTransform>& target, const Ref<AReusableItem>& arrival,
                      int copies) {
    // Comes before the checks, so an earlier flight ends even if this one can't start.
    Stop();
    const Ref<Canvas> canvas = image ? Canvas::Above(*image) : nullptr;
    const std::optional<Vector2> targetPixel = target ? CentrePixel(*target) : std::nullopt;
    if (!canvas || !targetPixel) return;
    EnsureCopies();
    _target = target;
    _arrival = arrival;
    _start = startPixel;
    _lastTarget = *targetPixel;
    _restScale = image->GetTransform().LocalScale();
    // Positions are in real pixels, so a spread of 60 on a canvas scaled by 1.5 becomes 90.
    _spreadPixels = spread * canvas->ScaleFactor();
    _elapsed = 0;
    // Bounded by the copies that exist: asking for 12 when there are 8 sends 8, and a negative
    // number sends none.
    _sent = std::clamp(copies, 0, static_cast<int>(_copies.size()));
    for (int index = 0; index < _sent; ++index) Place(index, 0);
}

void BurstFlight::Stop() {
    for (const Ref<Transform>& copy : _copies) {
        if (copy) copy->GetSceneObject().SetActive(false);
    }
    _sent = 0;
    _landed = 0;
}

void BurstFlight::OnFrame() {
    if (!IsFlying()) return;
    _elapsed += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (_target) {
        // If the target is gone or stands on no canvas, the copies fly on to its last known place.
        if (const std::optional<Vector2> pixel = CentrePixel(*_target)) _lastTarget = *pixel;
    }
    // They start in order and each takes as long, so they land in order too.
    for (int index = _landed; index < _sent; ++index) {
        // With the default times, copy 2 starts at 0.08 s and lands at 0.88 s, after 0.25 s of
        // burst and 0.55 s of flight.
        const float seconds = _elapsed - static_cast<float>(index) * stagger;
        // The copies after this one start no earlier, given a stagger of 0 or more.
        if (seconds < 0) break;
        if (seconds < burstTime + flightTime) {
            Place(index, seconds);
            _copies[static_cast<std::size_t>(index)]->GetSceneObject().SetActive(true);
        } else {
            Land(index);
        }
    }
}

void BurstFlight::Place(int index, float seconds) {
    Transform& copy = *_copies[static_cast<std::size_t>(index)];
    const Vector2 burst = _start + BurstOffset(index, _spreadPixels);
    if (seconds < burstTime) {
        // `seconds` is at least 0 and below `burstTime` here, so the divisor can't be 0.
        copy.SetPosition(Vector3(Vector2::LerpUnclamped(_start, burst, Eased(Ease::OutCubic, seconds / burstTime))));
        copy.SetLocalScale(_restScale);
        return;
    }
    const float flown = Through(seconds - burstTime, flightTime);
    const Vector2 way = _lastTarget - burst;
    // Gives -1, 0, 1, -1 and so on by index.
    const float side = static_cast<float>(index % 3 - 1);
    // The midpoint pushed out at right angles to the way. For a way of (100, 0), a bow of 0.2 and
    // side 1 it moves by (0, 20).
    const Vector2 bend = Vector2::LerpUnclamped(burst, _lastTarget, 0.5f) + Vector2(-way.y, way.x) * (bow * side);
    const float along = Eased(flightEase, flown);
    // Three nested blends make a quadratic Bezier curve from the burst point to the target, with
    // `bend` as its control point. The curve passes at half the bend's distance, 10 pixels in that
    // example.
    copy.SetPosition(Vector3(Vector2::LerpUnclamped(Vector2::LerpUnclamped(burst, bend, along),
                                                    Vector2::LerpUnclamped(bend, _lastTarget, along), along)));
    copy.SetLocalScale(_restScale * (1 + (landingScale - 1) * Eased(Ease::In, flown)));
}

void BurstFlight::Land(int index) {
    _copies[static_cast<std::size_t>(index)]->GetSceneObject().SetActive(false);
    // Counted before anything plays, so `Landed` already includes this copy.
    ++_landed;
    if (landed) landed->Play();
    if (_arrival) _arrival->Play();
}

void BurstFlight::EnsureCopies() {
    // `count` is read only when the copies are made; raising it later adds none.
    if (!_copies.empty()) return;
    SceneObject& original = image->GetSceneObject();
    original.SetActive(false);
    for (int index = 0; index < count; ++index) {
        // Under the image's own parent, so the copies stand on the same canvas.
        SceneObject& copy = Instantiate(original, {.parent = image->GetTransform().Parent(), .active = false});
        _copies.push_back(copy.GetTransform());
    }
}

}  // namespace Korvel::UI
