#pragma once

#include <optional>

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/graphic.h"

namespace Korvel::UI {

/// Base of what is worked by a tap. It dips under the finger, springs back, and turns grey when not interactable. Those
/// are effects on the picture alone: the transform and the area that takes the tap stay as they are.
class Control : public Component,
                public IPaintEffect,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler {
public:
    static void Describe(Fields<Control>& fields);

    /// Whether a tap would work it: it is `interactable`, and no canvas group locks it.
    bool IsInteractable() const;

    void Affect(Painter& painter) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    bool interactable = true;
    float pressedScale = 0.92f;
    Color disabledColor{0.88f, 0.9f, 0.96f};  ///< Tints the grey.

protected:
    virtual void OnTap() = 0;

private:
    /// 1 when held down and 0 at rest; below 0 while it overshoots.
    float Depression() const;
    void SetPressed(bool pressed);

    bool _pressed = false;
    std::optional<float> _changedAt;  ///< In unscaled time.
};

}  // namespace Korvel::UI
