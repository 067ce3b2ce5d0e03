#pragma once

#include "engine/core/math/rect.h"
#include "engine/core/math/vector.h"

namespace Korvel {

/// The surface the game is shown on, in pixels from its bottom left corner. It has a size also with no window.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size();
    static float Aspect();
    static bool IsPortrait();
    /// The part that no notch or system bar covers.
    static Rect SafeArea();
    /// Frames a second that the display shows; 0 when unknown.
    static int RefreshRate();

    /// Also makes the whole surface safe.
    static void Resize(int width, int height);
    static void SetSafeArea(Rect area);
    static void SetRefreshRate(int hertz);

private:
    int _width = 540;
    int _height = 960;
    Rect _safeArea{0, 0, 540, 960};
    int _refreshRate = 0;
};

}  // namespace Korvel
