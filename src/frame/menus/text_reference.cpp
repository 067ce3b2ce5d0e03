/*
 * Writes one string to all the labels in two lists, skipping absent ones, and reads those lists
 * from any of three forms of text.
 */
#include "frame/menus/text_reference.h"

#include "engine/core/fields/text_node.h"
#include "engine/ui/text/text.h"

namespace Korvel::UI {
namespace {

void ReadLabels(TextReference& reference, const TextNode& text) {
    if (text.IsObject()) return text.ReadFields(reference);
    if (text.IsArray()) return text.Read(reference.texts);
    // A bare label becomes a list of one; the slot must exist before it can be read into.
    reference.texts.resize(1);
    text.Read(reference.texts.front());
}

}  // namespace

void TextReference::Describe(Fields<TextReference>& fields) {
    fields.Add("texts", &TextReference::texts).Add("styledTexts", &TextReference::styledTexts).ReadWith(ReadLabels);
}

void TextReference::SetText(std::string text) {
    // `_text` holds no value before the first write, so even an empty string then differs from it
    // and replaces what the labels show from their template. Later, an equal string costs nothing.
    if (_text == text) return;
    _text = std::move(text);
    ForEachLabel([this](Text& label) { label.SetText(*_text); });
}

void TextReference::SetActive(bool active) const {
    ForEachLabel([active](Text& label) { label.GetSceneObject().SetActive(active); });
}

void TextReference::ForEachLabel(FunctionRef<void(Text&)> visit) const {
    for (const auto* labels : {&texts, &styledTexts}) {
        for (const Ref<Text>& label : *labels) {
            if (label) visit(*label);
        }
    }
}

}  // namespace Korvel::UI
