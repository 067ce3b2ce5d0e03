#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Korvel::UI {
class Text;
}

namespace Korvel::Core::Components {

/// Writes one text and one colour to several labels, such as a front and a back. Reading asks the first.
class LabelGroup : public Behaviour {
public:
    struct TextReference {
        static void Describe(Fields<TextReference>& fields);

        Ref<UI::Text> text;
        bool updateColor = false;
    };

    const std::string& Text() const;
    void SetText(const std::string& text);
    Color GetColor() const;
    /// Reaches only the labels marked `updateColor`.
    void SetColor(Color color);

    std::vector<TextReference> texts;
};

/// The root of a `TextMeshComponent`'s template.
class TextMeshVisual final : public LabelGroup {
public:
    static void Describe(Fields<TextMeshVisual>& fields);
};

/// For labels that use rich text.
class StyledTextReference final : public LabelGroup {
public:
    static void Describe(Fields<StyledTextReference>& fields);
};

}  // namespace Korvel::Core::Components
