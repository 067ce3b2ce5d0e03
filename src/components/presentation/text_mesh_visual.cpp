/*
 * Passes a text or a colour on to each label of a group, and reads them back from the first label
 * alone.
 */
#include "components/presentation/text_mesh_visual.h"

#include "engine/ui/text/text.h"

namespace Korvel::Core::Components {

void LabelGroup::TextReference::Describe(Fields<TextReference>& fields) {
    fields.Add("text", &TextReference::text).Add("updateColor", &TextReference::updateColor);
}

const std::string& LabelGroup::Text() const {
    // A group without labels throws `std::out_of_range` here, though `SetText` accepts it and does
    // nothing.
    return texts.at(0).text->GetText();
}

void LabelGroup::SetText(const std::string& text) {
    for (const TextReference& label : texts) label.text->SetText(text);
}

Color LabelGroup::GetColor() const {
    return texts.at(0).text->color;
}

void LabelGroup::SetColor(Color color) {
    for (const TextReference& label : texts) {
        // An unmarked label, such as a dark back behind a coloured front, keeps its own colour.
        if (label.updateColor) label.text->color = color;
    }
}

void TextMeshVisual::Describe(Fields<TextMeshVisual>& fields) {
    // The same member is stored as "_texts" here but as "texts" in `StyledTextReference`, so the
    // two keys are not interchangeable.
    fields.Add("_texts", &TextMeshVisual::texts);
}

void StyledTextReference::Describe(Fields<StyledTextReference>& fields) {
    fields.Add("texts", &StyledTextReference::texts);
}

}  // namespace Korvel::Core::Components
