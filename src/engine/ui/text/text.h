#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text_block.h"

namespace Korvel::UI {

/// A label, on a canvas or by itself in the scene, where it reads from its object's -z side. A rectangle of no size
/// sets no limits, and the text is aligned about that point.
class Text final : public Graphic, public ILayoutContent {
public:
    static void Describe(Fields<Text>& fields);

    Text() { raycastTarget = false; }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// The font size after shrinking to fit.
    float ShownFontSize();
    /// What the lines cover, in the object's own space.
    Rect ShownArea();

    float PreferredSize(int axis) override;
    void Paint(Painter& painter) override;

    Alignment alignment = Alignment::Center;
    float weight = 0;   ///< Ems added all round each letter.
    float outline = 0;  ///< Width in ems.
    Color outlineColor = Color::Black();
    std::optional<Shadow> shadow;  ///< Its offset and blur are in ems.
    int sortingOrder = 0;          ///< For a text with no canvas.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The lines as they were last fitted, and to what.
    struct Fitted {
        TextBlock block;
        Vector2 room;
        float fontSize;
    };

    TextBlock Parse() const;
    const Fitted& Fit();
    Vector2 Room();
    void Invalidate();
    /// `growth` and `blur` are in ems. Without `paint`, the letters have their own colours.
    void PaintLetters(Painter& painter, float growth, float blur, std::optional<Color> paint);

    std::string _text;
    float _fontSize = 24;
    float _letterSpacing = 0;  ///< In ems.
    float _lineSpacing = 1;
    bool _wrap = false;
    bool _shrink = true;  ///< Takes a smaller size rather than overflow.
    bool _richText = true;
    std::optional<Fitted> _fitted;
};

}  // namespace Korvel::UI
