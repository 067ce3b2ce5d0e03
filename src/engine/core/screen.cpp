/*
 * Reads and changes the one `Screen` that the current world holds, so each world has its own size,
 * safe area and refresh rate. Sizes are kept at one pixel or more, which the aspect ratio relies
 * on.
 */
#include "engine/core/screen.h"

#include "engine/core/world.h"

namespace Korvel {

int Screen::Width() {
    return World::Get<Screen>()._width;
}

int Screen::Height() {
    return World::Get<Screen>()._height;
}

Vector2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

float Screen::Aspect() {
    return Size().x / Size().y;
}

bool Screen::IsPortrait() {
    // A square surface counts as portrait.
    return Height() >= Width();
}

Rect Screen::SafeArea() {
    return World::Get<Screen>()._safeArea;
}

int Screen::RefreshRate() {
    return World::Get<Screen>()._refreshRate;
}

void Screen::SetRefreshRate(int hertz) {
    World::Get<Screen>()._refreshRate = std::max(hertz, 0);
}

void Screen::Resize(int width, int height) {
    Screen& screen = World::Get<Screen>();
    // At least 1, so that `Aspect` never divides by zero.
    screen._width = std::max(width, 1);
    screen._height = std::max(height, 1);
    // `Size` reads the fields set just above, so this must come last. It also discards an earlier
    // safe area: call `SetSafeArea` after `Resize`.
    screen._safeArea = {0, 0, Size().x, Size().y};
}

void Screen::SetSafeArea(Rect area) {
    World::Get<Screen>()._safeArea = area;
}

}  // namespace Korvel
