/*
 * Converts screen points into a transform's own space and builds camera canvases that can catch
 * pointers over their whole area.
 */
#include "frame/widgets/ui_extensions.h"

#include "engine/core/screen.h"
#include "frame/widgets/non_drawing_graphic.h"

namespace Korvel::UI::UIExtensions {

Vector2 ToLocal(const Transform& transform, const RectTransform& canvasRect, Vector2 screenPosition) {
    // On a 1000x2000 screen, (250, 1000) becomes the share (0.25, 0.5), which on a 450x800 canvas
    // centred on its origin is (-112.5, 0).
    const Vector2 onCanvas = canvasRect.GetRect().PointAt(screenPosition / Screen::Size());
    return MatrixBetween(transform, canvasRect.GetTransform()).Inverse().MultiplyPoint3x4(Vector3(onCanvas)).XY();
}

Canvas& CreateCanvas(const Ref<Transform>& parent, std::string name, const Ref<Camera>& camera, bool interactable) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    Canvas& canvas = object.AddComponent<Canvas>([&](Canvas& created) {
        created.mode = Canvas::Mode::Camera;
        created.worldCamera = camera;
        created.planeDistance = 0.5f;
        created.scaler = {.mode = CanvasScaler::Mode::Expand, .referenceSize = {450, 800}};
    });
    // Gives the raycaster something to hit where the canvas is otherwise empty.
    object.AddComponent<NonDrawingGraphic>();
    if (interactable) object.AddComponent<Raycaster>();
    return canvas;
}

}  // namespace Korvel::UI::UIExtensions
