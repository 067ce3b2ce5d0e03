#pragma once

#include "engine/core/math/vector.h"
#include "engine/core/ref.h"

namespace Korvel {
class SceneObject;
}

namespace Korvel::UI {

/// What one pointer is doing, in pixels from the screen's bottom left corner. Each pointer has one record for the life
/// of the world, which a control may keep a `Ref` to and read as the finger moves.
class PointerEvent final : public Object {
public:
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  ///< Since the previous event.

    Ref<SceneObject> enteredObject;  ///< The topmost one where the pointer last went down or up.
    Ref<SceneObject> pressedObject;  ///< Hears the release.
    Ref<SceneObject> dragObject;     ///< A handler may pass the gesture on by changing this and clearing `dragging`.
    bool dragging = false;
    bool useDragThreshold = true;  ///< Cleared by a press handler that wants even the slightest move.
};

// An event goes to the nearest object, from the one that was hit upward, with an enabled component that handles it.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Follows every press, also when the object was hidden meanwhile or another one took the gesture as a drag.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// A press and a release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    /// Also comes when the object was hidden meanwhile.
    virtual void OnEndDrag(PointerEvent&) {}
};

/// The mouse wheel.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(float notches) = 0;
};

}  // namespace Korvel::UI
