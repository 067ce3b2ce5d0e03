/*
 * Works on the anchored position of the content, which Range limits to a rectangle of allowed
 * places. A drag sets the position from the finger while OnLateFrame measures the velocity; once
 * the finger lets go, Coast carries that velocity on and pulls back whatever lies beyond the
 * range. All movement passes through MoveContent, which holds the axes that don't scroll.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace Korvel::UI {
namespace {

constexpr float OverdragRate = 0.35f;  ///< How much of the finger's travel beyond an end the content follows.
constexpr float Friction = 2.5f;       ///< This and the next two are rates of exponential decay, per second.
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 20;
constexpr float RestSpeed = 2;
constexpr float WheelStep = 60;

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::content)
        .Add("horizontal", &ScrollView::horizontal)
        .Add("vertical", &ScrollView::vertical);
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vector2 position = content->AnchoredPosition();
    // The ends are swapped because the content moves against the view: at its largest x its left
    // edge shows, which is 0.
    return {Math::InverseLerp(range.XMax(), range.XMin(), position.x),
            Math::InverseLerp(range.YMax(), range.YMin(), position.y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    // Comes before Range, which measures the rectangles of the content and its parent.
    Layout::Flush();
    _velocity = {};
    MoveContent(Range().PointAt(Vector2::One() - position));
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    // The first pointer keeps the drag until it ends; others are ignored.
    if (_dragPointer) return;
    _dragPointer = event.pointerId;
    _lastPosition = content->AnchoredPosition();
    // Taking off the delta gives the finger's place before this movement, so the first OnDrag
    // includes it.
    _grabOffset = _lastPosition - InViewport(event.position - event.delta);
    _velocity = {};
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (_dragPointer != event.pointerId) return;
    const Vector2 wanted = InViewport(event.position) + _grabOffset;
    // Inside the range both ends of the blend are equal and the content follows the finger
    // exactly. With the finger 100 beyond an end, the content goes 35 beyond.
    MoveContent(Vector2::Lerp(NearestInRange(wanted), wanted, OverdragRate));
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (_dragPointer == event.pointerId) _dragPointer.reset();
}

void ScrollView::OnScroll(float notches) {
    _velocity = {};
    // The wheel stops at the ends without overdrag, and moves the vertical axis when both are on.
    MoveContent(NearestInRange(content->AnchoredPosition() +
                               (vertical ? Vector2::Down() : Vector2::Right()) * notches * WheelStep));
}

void ScrollView::OnDisable() {
    // A drag left open here would keep later ones from starting.
    _dragPointer.reset();
    _velocity = {};
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    if (!_dragPointer) return Coast(seconds);

    const Vector2 position = content->AnchoredPosition();
    const Vector2 measured = (position - std::exchange(_lastPosition, position)) / seconds;
    // The exponential keeps the smoothing alike at different frame rates: at 60 frames per second
    // the old velocity keeps a weight of about 0.72.
    _velocity = Vector2::Lerp(measured, _velocity, std::exp(-VelocitySmoothing * seconds));
}

void ScrollView::Coast(float seconds) {
    const Vector2 position = content->AnchoredPosition() + _velocity * seconds;
    const Vector2 inRange = NearestInRange(position);
    const float springLeft = std::exp(-SpringRate * seconds);
    Vector2 excess = (position - inRange) * springLeft;
    for (const int axis : {0, 1}) {
        // Each axis is treated alone. Within the range it loses speed by friction; beyond it, at
        // twice the spring's rate, so that the pull back wins over the fling.
        _velocity[axis] *= excess[axis] == 0 ? std::exp(-Friction * seconds) : springLeft * springLeft;
        if (std::abs(_velocity[axis]) < RestSpeed) _velocity[axis] = 0;
        // Exponential decay never reaches zero, so a small remainder is dropped to let the content
        // come to rest at the end.
        if (std::abs(excess[axis]) < RestSpeed * seconds) excess[axis] = 0;
    }
    MoveContent(inRange + excess);
}

Rect ScrollView::Range() const {
    const Rect view = content->ParentRect()->GetRect();
    const Rect area = content->GetRect();
    // The offset between local and anchored positions, which turns the edge distances below into
    // anchored positions.
    const Vector2 anchorPoint = content->GetTransform().LocalPosition().XY() - content->AnchoredPosition();
    const Vector2 atTopLeft = Vector2(view.XMin() - area.XMin(), view.YMax() - area.YMax()) - anchorPoint;
    // A view 100 high with content 300 high leaves 200 to scroll upward from the top left
    // position. Smaller content gives 0, and the range shrinks to that one position.
    const Vector2 slack = Vector2::Max(area.Size() - view.Size(), {});
    return {atTopLeft - Vector2(slack.x, 0), slack};
}

Vector2 ScrollView::NearestInRange(Vector2 position) const {
    const Rect range = Range();
    return Vector2::Min(Vector2::Max(position, range.Min()), range.Max());
}

Vector2 ScrollView::InViewport(Vector2 pixel) const {
    return Canvas::Above(*this)->ScreenToLocal(*content->GetTransform().Parent(), pixel).value_or(Vector2());
}

void ScrollView::MoveContent(Vector2 position) {
    const Vector2 current = content->AnchoredPosition();
    const Vector2 next(horizontal ? position.x : current.x, vertical ? position.y : current.y);
    // Content at rest is not written to each frame.
    if (next != current) content->SetAnchoredPosition(next);
}

}  // namespace Korvel::UI
