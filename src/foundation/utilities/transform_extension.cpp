/*
 * Walks down a tree of rects and marks each one after its children; a child without a
 * RectTransform ends the walk on that branch.
 */
#include "foundation/utilities/transform_extension.h"

#include "engine/ui/layout/layout.h"

namespace Korvel::TransformExtension {

void RebuildLayoutRecursive(UI::RectTransform& rect) {
    for (const Ref<Transform>& child : rect.GetTransform().Children()) {
        if (const auto childRect = child->GetComponent<UI::RectTransform>()) RebuildLayoutRecursive(*childRect);
    }
    UI::Layout::MarkForRebuild(rect);
}

}  // namespace Korvel::TransformExtension
