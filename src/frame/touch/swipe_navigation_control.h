#pragma once

#include <optional>

#include "frame/touch/single_pointer_control.h"

namespace Korvel::UI {

/// Turns the movement of one finger into smoothed steering.
class SwipeNavigationControl final : public SinglePointerControl {
public:
    static void Describe(Fields<SwipeNavigationControl>& fields);

    using SinglePointerControl::ToLocal;
    static Vector2 ToLocal(const RectTransform& canvasRect, const RectTransform& rect, Vector2 screenPosition);

    /// Follows the finger's movement in each frame, so it is larger at a lower frame rate. Zero with no finger.
    Vector2 Input() const { return _input; }

    void OnPointerDown(PointerEvent& event) override;

    float edgeInput = 5;           ///< The input on an axis on which the finger has left `swipeArea`.
    float sensitivity = 0.1f;      ///< Input for each unit that the finger moves in a frame.
    Ref<RectTransform> swipeArea;  ///< With none, there is no edge.

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Vector2 PinnedAtEdges(Vector2 target) const;

    std::optional<Vector2> _lastPointer;  ///< None until the first frame of a press.
    Vector2 _input;
};

}  // namespace Korvel::UI
