#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace Korvel::UI {

/// For a component whose content has a natural size.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;
    /// Axis 0 is the width, 1 the height. The height may depend on the rectangle's present width.
    virtual float PreferredSize(int axis) = 0;
};

/// Base of what sizes its own rectangle, or arranges its children, in the layout pass. It is run again after it was
/// enabled or disabled, and whenever its rectangle, its content or its children changed.
class LayoutController : public Component {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    RectTransform& GetRectTransform();
    void SetDirty();

protected:
    /// It joins its rectangle's controllers, so that the layout pass finds them without a search.
    void OnCreate() override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnDestroy() override;

private:
    Ref<RectTransform> _rect;
};

/// The layout pass. Late in a frame it runs the controllers that something has changed for, and no others.
class Layout {
public:
    /// Asks for the controllers on this rectangle, and on its parent, to be run.
    static void MarkForRebuild(RectTransform& rect);
    /// Does now what is waiting for the end of the frame.
    static void Flush();

    /// The largest that any enabled content on the rectangle's object asks for; 0 with none.
    static float PreferredSize(RectTransform& rect, int axis);

private:
    static void Enqueue(RectTransform& rect);
    static bool HasControllers(const RectTransform& rect);
    static void RunControllers(RectTransform& rect);

    std::vector<Ref<RectTransform>> _dirty;
    std::vector<Ref<RectTransform>> _spare;  ///< Empty, with room.
};

}  // namespace Korvel::UI
