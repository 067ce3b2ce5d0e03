/*
 * Claims a panel's two axes, centres it in its parent and sets one even scale from the ratio of
 * their sizes. The work is redone on enabling, on resizing and when the mode changes.
 */
#include "frame/widgets/ui_aspect_scaler.h"

namespace Korvel::UI {

void UIAspectScaler::Describe(Fields<UIAspectScaler>& fields) {
    fields.Add("_aspectMode", &UIAspectScaler::_aspectMode);
}

void UIAspectScaler::SetAspectMode(AspectMode mode) {
    if (std::exchange(_aspectMode, mode) != mode) UpdateScale();
}

void UIAspectScaler::UpdateScale() {
    _tracker.Clear();
    // The old claim is already dropped here, but the last scale and anchors stay as they were.
    if (_aspectMode == AspectMode::None) return;

    RectTransform& rect = RectTransform::Of(*this);
    for (const int axis : {0, 1}) _tracker.Add(rect, axis);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({});

    const Vector2 size = rect.Size();
    // A flat panel would make the ratio divide by zero.
    if (size.x == 0 || size.y == 0) return;
    const Ref<RectTransform> parent = rect.ParentRect();
    const Vector2 ratio = parent ? parent->Size() / size : Vector2();
    // A 400x200 panel in an 800x600 parent has ratios 2 and 3: fitting takes 2, covering takes 3.
    const float scale =
        _aspectMode == AspectMode::FitInParent ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    GetTransform().SetLocalScale(Vector3::One() * scale);
}

}  // namespace Korvel::UI
