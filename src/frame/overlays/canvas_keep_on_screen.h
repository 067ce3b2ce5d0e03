#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/kept_look_up.h"

namespace Korvel::UI {

class Canvas;
class RectTransform;

/// Slides a world canvas across the view, as little as it takes, so that its content shows whole on the screen with a
/// margin to spare: a pop-up over something at the screen's edge is not cut off by it. The slide is undone as soon as
/// it is no longer needed, and dropped when the owner of the canvas places it anew.
class CanvasKeepOnScreen final : public Behaviour {
public:
    static void Describe(Fields<CanvasKeepOnScreen>& fields);

    Ref<RectTransform> content;  ///< What must show whole: the canvas's own rectangle when absent.
    float margin = 8;            ///< Pixels.

protected:
    void OnEnable() override;
    void OnHierarchyChanged() override;
    void OnLateFrame() override;

private:
    /// The slide in pixels that brings what spans from `low` to `high` within the screen, less the margin.
    Vector2 SlideOnto(Vector2 low, Vector2 high) const;
    Ref<Canvas> Root();

    /// Of the canvas it stands in, found again only when it is shown or moved to another parent.
    KeptLookUp<Canvas> _root;
    Vector3 _shift;   ///< What the slide added to the local position.
    Vector3 _placed;  ///< The local position it left.
};

}  // namespace Korvel::UI
