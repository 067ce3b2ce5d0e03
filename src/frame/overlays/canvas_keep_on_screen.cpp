#include "frame/overlays/canvas_keep_on_screen.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace Korvel::UI {

void CanvasKeepOnScreen::Describe(Fields<CanvasKeepOnScreen>& fields) {
    fields.Add("content", &CanvasKeepOnScreen::content).Add("margin", &CanvasKeepOnScreen::margin);
}

Vector2 CanvasKeepOnScreen::SlideOnto(Vector2 low, Vector2 high) const {
    const Vector2 screen = Screen::Size();
    Vector2 slide;
    for (const int axis : {0, 1}) {
        // What is too large to fit keeps its lower edge in view.
        if (high[axis] > screen[axis] - margin) slide[axis] = screen[axis] - margin - high[axis];
        if (low[axis] + slide[axis] < margin) slide[axis] = margin - low[axis];
    }
    return slide;
}

void CanvasKeepOnScreen::OnEnable() {
    _root.Forget();
}

void CanvasKeepOnScreen::OnHierarchyChanged() {
    _root.Forget();
}

Ref<Canvas> CanvasKeepOnScreen::Root() {
    return _root.Get(*this, [this] {
        const Ref<Canvas> canvas = Canvas::Above(*this);
        return canvas ? Ref<Canvas>(canvas->Root()) : nullptr;
    });
}

void CanvasKeepOnScreen::OnLateFrame() {
    Transform& transform = GetTransform();
    if (transform.LocalPosition() != _placed) _shift = {};
    const Vector3 unshifted = transform.LocalPosition() - _shift;
    transform.SetLocalPosition(unshifted);
    _shift = {};
    _placed = unshifted;

    const Ref<Canvas> canvas = Root();
    if (!canvas || !canvas->ShowingCamera()) return;
    // Pop-ups are often filled with their text this frame, and sized to it only in the layout pass.
    Layout::Flush();
    RectTransform& area = content ? *content : RectTransform::Of(*this);
    const Transform& shown = area.GetTransform();
    const Rect rect = area.GetRect();
    Vector2 low = Vector2::One() * std::numeric_limits<float>::infinity(), high = -low;
    for (const Vector2 corner :
         {rect.Min(), rect.Max(), Vector2(rect.XMin(), rect.YMax()), Vector2(rect.XMax(), rect.YMin())}) {
        const Vector2 pixel = canvas->LocalToScreen(shown, corner);
        low = Vector2::Min(low, pixel);
        high = Vector2::Max(high, pixel);
    }
    const Vector2 slide = SlideOnto(low, high);
    if (slide == Vector2::Zero()) return;

    // The slide, taken onto the plane of the content through the point of it that stays under the same pixel.
    const Vector2 middle = canvas->LocalToScreen(shown, rect.Center());
    const std::optional<Vector2> target = canvas->ScreenToLocal(shown, middle + slide);
    if (!target) return;
    const Vector3 world = shown.TransformVector(Vector3(*target - rect.Center()));
    const Ref<Transform> parent = transform.Parent();
    _shift = parent ? parent->InverseTransformVector(world) : world;
    _placed = unshifted + _shift;
    transform.SetLocalPosition(_placed);
}

}  // namespace Korvel::UI
