/*
 * Sets each fitted axis to the largest of three lengths: the content's preferred size, a fixed
 * minimum and a share of the parent. The setters mark the layout dirty only on a real change, and
 * the layout pass then calls `Fit` for each axis.
 */
#include "frame/widgets/content_size_fitter_plus.h"

namespace Korvel::UI {

void ContentSizeFitterPlus::Describe(Fields<ContentSizeFitterPlus>& fields) {
    fields.Add("_minSize", &ContentSizeFitterPlus::_minSize)
        .Add("_minSizeRatio", &ContentSizeFitterPlus::_minSizeRatio)
        .Add("_horizontalFitMode", &ContentSizeFitterPlus::_horizontalFitMode)
        .Add("_verticalFitMode", &ContentSizeFitterPlus::_verticalFitMode);
}

void ContentSizeFitterPlus::SetLayoutHorizontal() {
    // Drops the claims on both axes, so the horizontal pass must come before the vertical one,
    // which adds its own.
    _tracker.Clear();
    Fit(0, _horizontalFitMode);
}

void ContentSizeFitterPlus::OnDisable() {
    _tracker.Clear();
    LayoutController::OnDisable();
}

void ContentSizeFitterPlus::Change(Vector2& property, Vector2 value) {
    if (Vector2::Approximately(property, value)) return;
    property = value;
    SetDirty();
}

void ContentSizeFitterPlus::Change(FitMode& property, FitMode value) {
    if (std::exchange(property, value) != value) SetDirty();
}

void ContentSizeFitterPlus::Fit(int axis, FitMode mode) {
    // An unconstrained axis is neither claimed nor resized.
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = GetRectTransform();
    const Ref<RectTransform> parent = rect.ParentRect();
    const float ofParent = parent ? _minSizeRatio[axis] * parent->Size()[axis] : 0;
    _tracker.Add(rect, axis);
    // A preferred 80, a minimum of 100 and half of a parent 300 wide give 150.
    rect.SetSize(axis, std::max({Layout::PreferredSize(rect, axis), _minSize[axis], ofParent}));
}

}  // namespace Korvel::UI
