/*
 * Turns pointer events into a pressed state with a time stamp, from which the look is computed
 * anew at each painting, so no animation has to be stepped. A press needs an interactable control,
 * a release doesn't, and a click reaches the derived class through OnTap.
 */
#include "engine/ui/widgets/control.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/rect_transform.h"

namespace Korvel::UI {

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::interactable)
        .Add("pressedScale", &Control::pressedScale)
        .Add("disabledColor", &Control::disabledColor);
}

bool Control::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(*this);
}

void Control::Affect(Painter& painter) {
    if (!interactable) {
        painter.Desaturate();
        painter.Tint(disabledColor);
    }
    // Unclamped, because the spring takes Depression below 0: at -0.2 a pressed scale of 0.92
    // gives 1.016.
    const float scale = Math::LerpUnclamped(1, pressedScale, Depression());
    const auto rect = GetComponent<RectTransform>();
    // Scaling alone would pull the picture toward the origin. With the center at 50 and a scale of
    // 0.92, the offset is 4, and 4 + 46 is 50 again.
    const Vector2 center = rect ? rect->GetRect().Center() : Vector2();
    painter.Transform(Matrix4x4::TRS(Vector3(center * (1 - scale)), {}, {scale, scale, 1}));
}

float Control::Depression() const {
    constexpr float PressRate = 45;
    constexpr float SpringDamping = 11;
    constexpr float SpringFrequency = 26;

    if (!_changedAt) return 0;
    const float elapsed = Time::UnscaledNow() - *_changedAt;
    if (_pressed) return 1 - std::exp(-PressRate * elapsed);
    return std::exp(-SpringDamping * elapsed) * std::cos(SpringFrequency * elapsed);
}

void Control::SetPressed(bool pressed) {
    // The stamp moves only on a real change, so a release without a press starts no spring.
    if (std::exchange(_pressed, pressed) != pressed) _changedAt = Time::UnscaledNow();
}

void Control::OnPointerDown(PointerEvent&) {
    if (IsInteractable()) SetPressed(true);
}

void Control::OnPointerUp(PointerEvent&) {
    SetPressed(false);
}

void Control::OnPointerClick(PointerEvent&) {
    // Checked again, since the control may have been locked or disabled after the press.
    if (IsActiveAndEnabled() && IsInteractable()) OnTap();
}

}  // namespace Korvel::UI
