#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Korvel::UI::UIExtensions {

/// A screen position in the space of `transform`, taking the canvas to cover the whole screen.
Vector2 ToLocal(const Transform& transform, const RectTransform& canvasRect, Vector2 screenPosition);

/// A new canvas that covers the view of `camera`; when `interactable`, it catches pointers everywhere.
Canvas& CreateCanvas(const Ref<Transform>& parent, std::string name, const Ref<Camera>& camera, bool interactable);

}  // namespace Korvel::UI::UIExtensions
