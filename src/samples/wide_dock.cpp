/*
 * Chooses between a bottom and a side layout from the parent's shape, again on each enable and
 * resize. Both branches set the same properties, so nothing of the former layout remains after a
 * switch.
 */
#include "samples/wide_dock.h"

namespace Korvel::Samples {

void WideDock::Describe(Fields<WideDock>& fields) {
    fields.Add("height", &WideDock::height)
        .Add("width", &WideDock::width)
        .Add("margin", &WideDock::margin)
        .Add("wideScale", &WideDock::wideScale)
        .Add("sideAspect", &WideDock::sideAspect);
}

void WideDock::Dock() {
    UI::RectTransform& rect = UI::RectTransform::Of(*this);
    const Ref<UI::RectTransform> parent = rect.ParentRect();
    if (!parent) return;
    for (const int axis : {0, 1}) _claim.Add(rect, axis);

    const Vector2 area = parent->Size();
    // The height test keeps a parent of zero size from counting as wide.
    if (area.y > 0 && area.x >= area.y * sideAspect) {
        const float scale = wideScale > 0 ? wideScale : 1;
        rect.SetAnchors({1, 0.5f}, {1, 0.5f});
        rect.SetPivot({1, 0.5f});
        // Divided by the scale, which multiplies it again when drawn: in a parent 600 tall with a
        // margin of 12, 576 / 1.3 is about 443.
        rect.SetSizeDelta({width, (area.y - 2 * margin) / scale});
        rect.SetAnchoredPosition({-margin, 0});
        GetTransform().SetLocalScale(Vector3::One() * scale);
    } else {
        rect.SetAnchors({0, 0}, {1, 0});
        rect.SetPivot({0.5f, 0});
        // The anchors span the parent's width, so this is a difference from it: a margin on either
        // side.
        rect.SetSizeDelta({-2 * margin, height});
        rect.SetAnchoredPosition({0, margin});
        GetTransform().SetLocalScale(Vector3::One());
    }
}

}  // namespace Korvel::Samples
