#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace Korvel::UI {

class Painter;
class RectTransform;

/// For a component that changes how its object and everything below are painted.
class IPaintEffect {
public:
    virtual ~IPaintEffect() = default;
    virtual void Affect(Painter& painter) = 0;
};

/// A darker copy behind a graphic.
struct Shadow {
    static void Describe(Fields<Shadow>& fields);

    Color color{0, 0, 0, 0.3f};
    Vector2 offset;
    float blur = 0;
};

/// Base of what shows in a rectangle. Its shapes are made afresh for each picture, so its looks are plain fields and a
/// run with no window pays nothing for them.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    RectTransform& GetRectTransform();

    /// Draws it in its object's own space; the painter already has the opacity of `color`.
    virtual void Paint(Painter& painter) = 0;

    Color color;                ///< Tints the fill; its opacity also fades outline and shadow.
    bool raycastTarget = true;  ///< Whether its rectangle catches pointers.

protected:
    void OnCreate() override;

private:
    Ref<RectTransform> _rect;
};

}  // namespace Korvel::UI
