#pragma once

#include "engine/ui/events/raycast.h"
#include "engine/ui/graphics/graphic.h"

namespace Korvel::UI {

/// Cuts its object and everything below to its rectangle, for the eye and for pointers.
class Mask final : public Component, public IPaintEffect, public IRaycastFilter {
public:
    void Affect(Painter& painter) override;
    bool IsRaycastLocationValid(Vector2 pixel) override;

private:
    void OnCreate() override;

    Ref<RectTransform> _rect;
};

}  // namespace Korvel::UI
