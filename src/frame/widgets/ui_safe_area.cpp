/*
 * Fits a panel's anchors to the part of the screen that the system leaves free. The panel and the
 * parent's canvas are looked up once on creation, and each frame then compares the screen with the
 * last values applied.
 */
#include "frame/widgets/ui_safe_area.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Korvel::UI {

void UISafeArea::Describe(Fields<UISafeArea>& fields) {
    fields.Add("conformTop", &UISafeArea::conformTop)
        .Add("conformBottom", &UISafeArea::conformBottom)
        .Add("conformLeft", &UISafeArea::conformLeft)
        .Add("conformRight", &UISafeArea::conformRight);
}

void UISafeArea::OnCreate() {
    _panel = GetComponent<RectTransform>();
    if (const Ref<Transform> parent = GetTransform().Parent()) _canvas = parent->GetComponent<Canvas>();

    if (!_panel) return GiveUp("no RectTransform found on");
    if (!_canvas) return GiveUp("no Canvas found on parent of");
    Refresh();
}

void UISafeArea::GiveUp(std::string_view problem) {
    Log::Error("Cannot apply safe area - {} {}", problem, Name());
    // OnFrame must not run without a panel and a canvas, since ApplySafeArea uses both unchecked.
    SetEnabled(false);
    Destroy(this);
}

void UISafeArea::Refresh() {
    // Changing a conform flag alone doesn't get past this test; it takes effect at the next screen
    // change or a direct ApplySafeArea call.
    if (Screen::SafeArea() == _lastSafeArea && Screen::Size() == _lastScreenSize) return;
    _lastSafeArea = Screen::SafeArea();
    _lastScreenSize = Screen::Size();
    ApplySafeArea(_lastSafeArea);
}

void UISafeArea::ApplySafeArea(Rect area) {
    const Vector2 screen = Screen::Size();
    const Vector2 min(conformLeft ? area.XMin() : 0, conformBottom ? area.YMin() : 0);
    const Vector2 max(conformRight ? area.XMax() : screen.x, conformTop ? area.YMax() : screen.y);
    const Vector2 canvasPixels = _canvas->PixelRect().Size();
    // On a 1000x2000 screen and canvas with a safe area from y 50 to 1900, the vertical anchors
    // become 0.025 and 0.95. With conformTop off, the upper one is 1.
    _panel->SetAnchors(min / canvasPixels, max / canvasPixels);
}

}  // namespace Korvel::UI
