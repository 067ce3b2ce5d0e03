#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel::UI {

class Canvas;
class RectTransform;

/// Keeps a panel, a direct child of a canvas, clear of notches and system bars.
class UISafeArea final : public Behaviour {
public:
    static void Describe(Fields<UISafeArea>& fields);

    /// Applies the screen's safe area if the screen has changed.
    void Refresh();
    /// `area` is in pixels.
    void ApplySafeArea(Rect area);

    bool conformTop = true;  ///< A side that doesn't conform reaches the edge of the screen.
    bool conformBottom = true;
    bool conformLeft = true;
    bool conformRight = true;

protected:
    void OnCreate() override;
    void OnFrame() override { Refresh(); }

private:
    void GiveUp(std::string_view problem);

    Ref<RectTransform> _panel;
    Ref<Canvas> _canvas;
    Rect _lastSafeArea;
    Vector2 _lastScreenSize;  ///< Also stands for the orientation, which follows from it.
};

}  // namespace Korvel::UI
