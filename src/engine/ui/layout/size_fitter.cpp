/*
 * Sets the wanted axes to the content's preferred size, claiming each so that a stretching stack
 * leaves it alone.
 */
#include "engine/ui/layout/size_fitter.h"

namespace Korvel::UI {

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Add("_width", &SizeFitter::_width).Add("_height", &SizeFitter::_height);
}

void SizeFitter::OnDisable() {
    // Otherwise a parent stack would still decline to stretch it.
    _claim.Clear();
    LayoutController::OnDisable();
}

void SizeFitter::Fit(int axis, bool wanted) {
    if (!wanted) return;
    RectTransform& rect = GetRectTransform();
    _claim.Add(rect, axis);
    rect.SetSize(axis, Layout::PreferredSize(rect, axis));
}

}  // namespace Korvel::UI
