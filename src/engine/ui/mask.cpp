/*
 * Finds the object's rectangle once, adding one if there is none, and limits both painting and
 * pointer hits to it.
 */
#include "engine/ui/mask.h"

#include "engine/ui/graphics/painter.h"
#include "engine/ui/rect_transform.h"

namespace Korvel::UI {

void Mask::OnCreate() {
    _rect = RectTransform::Of(*this);
}

void Mask::Affect(Painter& painter) {
    painter.Clip(_rect->GetRect());
}

bool Mask::IsRaycastLocationValid(Vector2 pixel) {
    return _rect->CoversPixel(pixel);
}

}  // namespace Korvel::UI
