#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"

namespace Korvel {
class Camera;
}

namespace Korvel::UI {

class Canvas;
class CanvasGroup;
class RectTransform;

/// The pointer id of a touch control that follows no finger.
inline constexpr int c_noPointerId = -109210;

/// Follows one finger at a time on the graphics of its object, for game code to poll.
class SinglePointerControl : public Behaviour,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IDragHandler {
public:
    static void Describe(Fields<SinglePointerControl>& fields);

    bool Pressed() const { return _pressedId != c_noPointerId; }
    /// These two hold from the change until the end of that frame.
    bool IsDown() const { return Pressed() && !_previousPressed; }
    bool IsUp() const { return !Pressed() && _previousPressed; }

    /// In this object's space. These four may only be read while it is pressed.
    Vector2 PointerPosition() const { return ToLocal(_lastEvent->position); }
    Vector2 PressPosition() const { return ToLocal(_lastEvent->pressPosition); }
    Ray PointerRay() const;
    Ray PressPointerRay() const;

    /// The canvas's camera, else the main one.
    Ref<Camera> GetCamera() const;
    Vector2 ToLocal(Vector2 screenPosition) const;

    /// Whether it takes touches. This is its group's state, not the component's own flag.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    /// Lets go of the finger, which then has to press anew.
    void Release();

    bool VisualEnabled() const;
    void SetVisualEnabled(bool enabled);
    void UpdateVisual(Vector2 localPosition);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    Ref<CanvasGroup> group;
    Ref<RectTransform> visual;  ///< A child that shows under the finger; optional.

protected:
    void OnCreate() override;
    void OnLateFrame() override { _previousPressed = Pressed(); }

    Ref<PointerEvent> _lastEvent;
    Ref<Canvas> _canvas;
    Ref<RectTransform> _canvasTr;

private:
    bool _previousPressed = false;
    int _pressedId = c_noPointerId;
};

}  // namespace Korvel::UI
