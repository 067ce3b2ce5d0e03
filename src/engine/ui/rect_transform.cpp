/*
 * Works out a rectangle from anchors, which are fractions of the parent's rectangle, and a pivot,
 * position and size, then writes the result to the transform. Changes end in `Refresh`, which
 * places the object and goes on to children, layout and resize handlers if the areas differ from
 * those last announced. `_placedAt` holds the place last written, so a move made directly on the
 * transform is taken over as a new position.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/fields/text_node.h"
#include "engine/ui/alignment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/layout/insets.h"
#include "engine/ui/layout/layout.h"

namespace Korvel::UI {
namespace {

/// The anchors that span the parent on an axis. The nine that don't are named by `Alignment`.
constexpr std::pair<std::string_view, Rect> StretchPresets[] = {
    {"Stretch", {0, 0, 1, 1}},     {"StretchTop", {0, 1, 1, 0}},  {"StretchBottom", {0, 0, 1, 0}},
    {"StretchX", {0, 0.5f, 1, 0}}, {"StretchLeft", {0, 0, 0, 1}}, {"StretchRight", {1, 0, 0, 1}},
    {"StretchY", {0.5f, 0, 0, 1}},
};

Rect ReadAnchorPreset(const TextNode& text) {
    // A pair of numbers is a single anchor point, so the area has no size and nothing stretches.
    if (!text.IsString()) return {text.As<Vector2>(), {}};
    for (const auto& [name, anchors] : StretchPresets) {
        if (name == text.String()) return anchors;
    }
    return {FractionOf(text.As<Alignment>()), {}};
}

}  // namespace

// `_placedAt` is a field too, since `AnchoredPosition` measures from it: left at zero, a place
// already reached would be added to the position again.
void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("_anchorMin", &RectTransform::_anchorMin)
        .Add("_anchorMax", &RectTransform::_anchorMax)
        .Add("_pivot", &RectTransform::_pivot)
        .Add("_position", &RectTransform::_position)
        .Add("_size", &RectTransform::_size)
        .Add("_placedAt", &RectTransform::_placedAt)
        .ReadWith(ReadText);
}

void RectTransform::ReadText(RectTransform& rect, const TextNode& text) {
    const std::optional<TextNode> anchor = text.Find("anchor");
    const std::optional<TextNode> margin = text.Find("margin");
    // The order matters: a preset sets the pivot, which the object's own fields may then replace,
    // and the margin is computed from the final anchors and pivot.
    if (anchor) rect.ReadAnchor(*anchor);
    text.ReadFields(rect, {"anchor", "margin"});
    if (margin) rect.ReadMargin(*margin);
    // A template's objects may wait hidden, as menus do, and be looked at before they first show.
    rect.Place(rect.ParentArea());
}

void RectTransform::ReadAnchor(const TextNode& text) {
    const Rect anchors = ReadAnchorPreset(text);
    _anchorMin = anchors.Min();
    _anchorMax = anchors.Max();
    // `StretchTop` gives a pivot of (0.5, 1), so the rectangle hangs from the parent's top edge.
    if (text.IsString()) _pivot = anchors.Center();
}

void RectTransform::ReadMargin(const TextNode& text) {
    const auto margin = text.As<Insets>();
    const Vector2 lower(margin.left, margin.bottom);
    // Margins of 10 left and 30 right with a pivot of 0.5 give a position of -10 and, when
    // stretched, a size of -40. In a parent 200 wide that spans 10 to 170.
    _position = lower - margin.Total() * _pivot;
    for (const int axis : {0, 1}) {
        if (_anchorMin[axis] != _anchorMax[axis]) _size[axis] = -margin.Total()[axis];
    }
}

RectTransform& RectTransform::Of(Component& component) {
    if (const auto existing = component.GetComponent<RectTransform>()) return *existing;
    return component.GetSceneObject().AddComponent<RectTransform>([](RectTransform& rect) {
        rect._anchorMin = Vector2::Zero();
        rect._anchorMax = Vector2::One();
    });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Position and size keep their values but count from the new anchors, so the rectangle itself
    // may move or change size.
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Change(_pivot, pivot);
}

Vector2 RectTransform::AnchoredPosition() const {
    // With a position of 5 placed at 105, a transform since moved to 112 gives 12.
    return _position + (GetTransform().LocalPosition().XY() - _placedAt);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _position = position;
    // Drops any move made on the transform since the last placing, which `Place` would otherwise
    // add to the new position.
    _placedAt = GetTransform().LocalPosition().XY();
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Change(_size, size);
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-size * _pivot, size};
}

Vector2 RectTransform::Size() const {
    // Equal anchors make the parent's share zero, so the parent's size, which may depend on its
    // own parent, isn't worked out.
    return _anchorMin == _anchorMax ? _size : _size + ParentArea().Size() * (_anchorMax - _anchorMin);
}

void RectTransform::SetSize(int axis, float size) {
    Vector2 delta = _size;
    // The reverse of `Size`: 150 wanted in a parent of 200, with anchors at 0 and 1, makes a delta
    // of -50.
    delta[axis] = size - (ParentArea().Size() * (_anchorMax - _anchorMin))[axis];
    SetSizeDelta(delta);
}

void RectTransform::SetRectInParent(const Rect& area) {
    const Rect parentArea = ParentArea();
    // Set directly, as `SetAnchoredPosition` refreshes in any case; size and position then change
    // in one step.
    _size = area.Size() - parentArea.Size() * (_anchorMax - _anchorMin);
    SetAnchoredPosition(area.PointAt(_pivot) - AnchorPoint(parentArea));
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect area = GetRect();
    const auto corner = [&](float x, float y) { return GetTransform().TransformPoint(Vector3(area.PointAt({x, y}))); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

bool RectTransform::CoversPixel(Vector2 pixel) const {
    const Ref<Canvas> canvas = Canvas::Above(*this);
    // Without a canvas, or a point on its plane for this pixel, nothing is covered.
    const std::optional<Vector2> point = canvas ? canvas->ScreenToLocal(GetTransform(), pixel) : std::nullopt;
    return point && GetRect().Contains(*point);
}

Ref<RectTransform> RectTransform::ParentRect() const {
    // Looks no further than the direct parent. If that has no rectangle, `ParentArea` is empty,
    // whatever lies above it.
    return _parentRect.Get(*this, [this] {
        const Ref<Transform> parent = GetTransform().Parent();
        return parent ? parent->GetComponent<RectTransform>() : nullptr;
    });
}

void RectTransform::OnCreate() {
    // The children that looked for a rectangle here before this one came have missed it.
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (const auto rect = child->GetComponent<RectTransform>()) rect->_parentRect.Forget();
    }
    // An object that only groups others needn't spell out that it fills its parent.
    const Ref<Transform> parent = GetTransform().Parent();
    // A rectangle added here does the same for its own parent, which closes gaps further up.
    if (parent && Canvas::Above(*parent)) Of(*parent);
}

void RectTransform::OnEnable() {
    OnHierarchyChanged();
}

void RectTransform::OnDisable() {
    // The parent is marked as well, so a group there closes up around the missing child.
    Layout::MarkForRebuild(*this);
}

void RectTransform::OnHierarchyChanged() {
    // Must come first, or the next line would get the former parent again.
    _parentRect.Forget();
    const Ref<RectTransform> formerParent = std::exchange(_lastParent, ParentRect());
    if (formerParent && formerParent != _lastParent) Layout::MarkForRebuild(*formerParent);
    Refresh();
    // Needed even after `Refresh`, which marks nothing if the new parent's area equals the old
    // one's, though the new parent has gained a child.
    Layout::MarkForRebuild(*this);
}

Rect RectTransform::ParentArea() const {
    const Ref<RectTransform> parent = ParentRect();
    return parent ? parent->GetRect() : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parentArea) const {
    return parentArea.PointAt(_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Change(Vector2& property, Vector2 value) {
    if (std::exchange(property, value) != value) Refresh();
}

void RectTransform::Place(const Rect& parentArea) {
    Transform& transform = GetTransform();
    // Reads the old `_placedAt`, so it has to precede the next line. In the example of 5 moved to
    // 12, an anchor point that goes from 100 to 150 puts the transform at 162.
    _position = AnchoredPosition();
    _placedAt = AnchorPoint(parentArea) + _position;
    transform.SetLocalPosition(Vector3(_placedAt, transform.LocalPosition().z));
}

void RectTransform::Refresh() {
    Transform& transform = GetTransform();
    const Rect parentArea = ParentArea();
    Place(parentArea);

    const std::pair areas(GetRect(), parentArea);
    // A mere move stops here, since children are measured in this rectangle's own space. The new
    // areas are stored before anything is told, so a handler that refreshes again without changing
    // them ends here too.
    if (std::exchange(_announced, areas) == areas) return;
    for (const Ref<Transform>& child : transform.Children()) {
        // Children come first, so that this object's handlers find them already refreshed.
        if (const auto rect = child->GetComponent<RectTransform>()) rect->Refresh();
    }
    Layout::MarkForRebuild(*this);
    if (!IsActiveAndEnabled()) return;
    ForEachEnabled<IResizeHandler>(GetSceneObject(), [](IResizeHandler& handler) { handler.OnResized(); });
}

void SizeClaim::Add(RectTransform& rect, int axis) {
    // A fitter adds its claim in each pass; counting it once keeps the number in step with the
    // single decrement in `Clear`.
    if (_axes.at(axis)) return;
    _axes[axis] = rect;
    ++rect._claims[axis];
}

void SizeClaim::Clear() {
    for (const int axis : {0, 1}) {
        // The exchange empties the slot, so clearing twice takes nothing more off the count.
        if (const Ref<RectTransform> rect = std::exchange(_axes[axis], nullptr)) --rect->_claims[axis];
    }
}

}  // namespace Korvel::UI
