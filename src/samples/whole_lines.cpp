#include "samples/whole_lines.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"

namespace Korvel::Samples {

void WholeLines::Describe(Fields<WholeLines>& fields) {
    fields.Add("text", &WholeLines::text);
}

float WholeLines::LinePitch(UI::Text& text) {
    return text.ShownFontSize() * UI::Font::LineHeight;
}

void WholeLines::Fit() {
    UI::RectTransform& rect = UI::RectTransform::Of(*this);
    const Ref<UI::RectTransform> parent = rect.ParentRect();
    if (!parent || !text) return;
    const float pitch = LinePitch(*text);
    if (!(pitch > 0)) return;
    _claim.Add(rect, 1);
    const float room = parent->Size().y;
    // A small allowance, so that a room of exactly some lines isn't cut to one fewer by rounding.
    const float lines = std::max(1.0f, std::floor(room / pitch + 0.001f));
    rect.SetAnchors({rect.AnchorMin().x, 1}, {rect.AnchorMax().x, 1});
    rect.SetPivot({rect.Pivot().x, 1});
    rect.SetSizeDelta({rect.SizeDelta().x, lines * pitch});
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, 0});
}

}  // namespace Korvel::Samples
