/*
 * Lists the stored fields of graphics and shadows, and finds a graphic's rectangle on demand.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/ui/rect_transform.h"

namespace Korvel::UI {

void Shadow::Describe(Fields<Shadow>& fields) {
    fields.Add("color", &Shadow::color).Add("offset", &Shadow::offset).Add("blur", &Shadow::blur);
}

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color).Add("raycastTarget", &Graphic::raycastTarget);
}

RectTransform& Graphic::GetRectTransform() {
    // Kept after the first search, so painting and hit tests can ask repeatedly, and a call before
    // `OnCreate` works too.
    if (!_rect) _rect = RectTransform::Of(*this);
    return *_rect;
}

void Graphic::OnCreate() {
    GetRectTransform();
}

}  // namespace Korvel::UI
