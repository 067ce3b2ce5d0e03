#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/kept_look_up.h"

namespace Korvel {
class Camera;
}

namespace Korvel::UI {

class RectTransform;

/// How many pixels a unit of a screen canvas covers.
struct CanvasScaler {
    enum class Mode {
        Expand,  ///< The reference size always fits; a screen of another shape adds room on one axis.
        ConstantPixelSize,
    };

    static void Describe(Fields<CanvasScaler>& fields);

    float ScaleFor(Vector2 screenSize) const;

    Mode mode = Mode::Expand;
    Vector2 referenceSize{450, 800};
};

/// The root of a tree of graphics, which it draws in hierarchy order. A canvas inside another one only shows and hides
/// its part of the tree, and answers for the outermost one's camera and scale.
class Canvas final : public Component {
public:
    enum class Mode {
        Overlay,  ///< Covers the screen; its world coordinates are pixels.
        Camera,   ///< Covers the screen too, but keeps its transform in front of `worldCamera`.
        World,    ///< Stands in the scene like any other object.
    };

    static void Describe(Fields<Canvas>& fields);

    /// The nearest canvas at or above a component's object, hidden ones included.
    static Ref<Canvas> Above(const Component& component);

    /// The outermost canvas that this one stands inside, or this one.
    Canvas& Root();
    bool IsRoot() { return !Outer(); }
    RectTransform& GetRectTransform();
    /// `worldCamera`, else the main camera.
    Ref<Camera> ShowingCamera();
    /// The screen, in pixels.
    Rect PixelRect() const;
    /// Pixels for each unit; 1 in the world.
    float ScaleFactor();

    /// Where a pixel's line of sight meets the plane of `element`, which is this canvas's transform or one below it.
    std::optional<Vector2> ScreenToLocal(const Transform& element, Vector2 pixel);
    Vector2 LocalToScreen(const Transform& element, Vector2 point);

    /// Takes a root screen canvas's own space to pixels.
    Matrix4x4 CanvasToScreen();

    /// Sizes and places a screen canvas for the present screen and camera. Happens by itself every frame.
    void FitToScreen();

    Mode mode = Mode::Overlay;
    Ref<Camera> worldCamera;
    float planeDistance = 1;  ///< From the camera, in `Camera` mode.
    int sortingOrder = 0;     ///< A higher one covers a lower one; among equals, the one enabled last is on top.
    bool depthTest = true;    ///< Whether the scene can hide a world canvas.
    CanvasScaler scaler;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

private:
    /// The nearest canvas above this one's object; null for a root.
    Canvas* Outer();

    /// In this canvas's own space. Nothing for a world canvas with no camera.
    std::optional<Ray> SightLine(Vector2 pixel);
    void StandBefore(const Camera& camera, float height);

    /// Asking for the root every frame costs no search of the objects above.
    KeptLookUp<Canvas> _outer;
    /// Fitting to the screen every frame costs no search of its object.
    Ref<RectTransform> _rect;
};

/// Lets the canvas on its object take pointer input, while it is enabled.
class Raycaster final : public Component {};

/// Takes points from the space of `element` to that of `ancestor`. It goes by the local transforms between the two, so
/// the result is exact however far from the origin they are; for a transform that is no ancestor, through the world.
Matrix4x4 MatrixBetween(const Transform& element, const Transform& ancestor);
/// From a transform's space to its parent's.
Matrix4x4 LocalMatrix(const Transform& transform);

}  // namespace Korvel::UI
