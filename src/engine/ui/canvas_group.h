#pragma once

#include "engine/ui/events/raycast.h"
#include "engine/ui/graphics/graphic.h"

namespace Korvel::UI {

/// Fades, locks or makes untouchable its object and everything below.
class CanvasGroup final : public Component, public IPaintEffect, public IRaycastFilter {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    /// Whether no group at or above a component's object locks it.
    static bool AllowsInteraction(const Component& component);

    void Affect(Painter& painter) override;
    bool IsRaycastLocationValid(Vector2) override { return blocksRaycasts; }

    float alpha = 1;
    bool interactable = true;    ///< Whether buttons and other controls respond.
    bool blocksRaycasts = true;  ///< Whether pointers hit it at all.
};

}  // namespace Korvel::UI
