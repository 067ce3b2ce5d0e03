/*
 * Fades what the painter draws and tells controls whether a group locks them.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/enabled_components.h"
#include "engine/ui/graphics/painter.h"

namespace Korvel::UI {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha)
        .Add("interactable", &CanvasGroup::interactable)
        .Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const Component& component) {
    // One locked group is enough: an interactable group nearer the component doesn't override a
    // locked one further up, while a disabled group is ignored.
    return !FindEnabledAbove<CanvasGroup>(component.GetSceneObject(),
                                          [](const auto& group) { return !group.interactable; });
}

void CanvasGroup::Affect(Painter& painter) {
    painter.Fade(alpha);
}

}  // namespace Korvel::UI
