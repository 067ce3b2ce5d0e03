#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer_event.h"

namespace Korvel::UI {

class Canvas;
class RectTransform;

/// A floating stick: its centre appears under the finger, and trails it on a long drag. Lengths are in this object's
/// space.
class Joystick final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    static void Describe(Fields<Joystick>& fields);

    /// Of length 1 at most.
    Vector2 Axis() const { return _axis; }
    void SetAxis(Vector2 axis) { _axis = axis; }
    bool Pressed() const { return _pressed; }
    bool IsDragging() const { return _isDragging; }

    Vector2 LocalOrigin() const { return _origin; }
    Vector3 VisualCenter() const { return Vector3(_origin + visualOffset); }
    /// From the camera through the stick's centre.
    Ray WorldOriginRay();
    Ref<Canvas> GetCanvas();
    RectTransform& GetRectTransform();

    bool VisualsEnabled() const { return _visualsEnabled; }
    void SetVisualsEnabled(bool enabled);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    float radius = 0;              ///< The drag that gives a full axis.
    float followFingerRadius = 0;  ///< How far the finger gets from the centre before that follows.
    Vector2 visualOffset;
    float thumbMovementRate = 1;
    Ref<RectTransform> backgroundVisual;
    Ref<RectTransform> thumbVisual;
    bool visibleWhileResting = false;
    Vector2 visualsRestPosition;  ///< An anchored position.

    Event<bool> OnRelease;  ///< With whether the finger was dragged.

protected:
    void OnCreate() override { ApplyVisibility(); }

private:
    Vector2 FingerOf(const PointerEvent& event);
    void ApplyVisibility();
    void RefreshVisuals();

    Vector2 _axis;
    bool _pressed = false;
    bool _isDragging = false;
    bool _visualsEnabled = true;
    Ref<Canvas> _canvas;
    Vector2 _origin;
};

}  // namespace Korvel::UI
