#pragma once

#include "engine/ui/rect_transform.h"

namespace Korvel::UI {
class Text;
}

namespace Korvel::Samples {

/// Makes a view onto a column of text lines a whole number of lines tall, hanging from the top of the room its parent
/// gives it, so that a view kept at the text's last line shows its first line whole rather than cut at the top edge.
/// The lines of `text` are taken to be one line height apart (a line spacing of 1), at a size that doesn't shrink.
class WholeLines final : public Component, public UI::IResizeHandler {
public:
    static void Describe(Fields<WholeLines>& fields);

    /// Sizes the view for its parent's present height.
    void Fit();

    void OnResized() override { Fit(); }

    /// How far apart the lines of `text` stand, at the size it is shown.
    static float LinePitch(UI::Text& text);

    Ref<UI::Text> text;

protected:
    void OnEnable() override { Fit(); }
    void OnDisable() override { _claim.Clear(); }

private:
    UI::SizeClaim _claim;
};

}  // namespace Korvel::Samples
