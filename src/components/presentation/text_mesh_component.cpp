/*
 * Makes a copy of the text template and gives it the stored pose, text and colour. Later inputs
 * replace only the text, both in the field and on the copy.
 */
#include "components/presentation/text_mesh_component.h"

namespace Korvel::Core::Components {

void TextMeshComponentData::Describe(Fields<TextMeshComponentData>& fields) {
    fields.Base<BaseComponent>()
        .Add("text", &TextMeshComponentData::text)
        .Add("textMeshRes", &TextMeshComponentData::textMeshRes)
        .Add("_rotation", &TextMeshComponentData::_rotation)
        .Add("scale", &TextMeshComponentData::scale)
        .Add("color", &TextMeshComponentData::color);
}

void TextMeshComponentData::Start(const InitArgs& args) {
    _instance = Instantiate(textMeshRes, {.parent = args.parentTr});
    Transform& transform = _instance->GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(_rotation);
    transform.SetLocalScale(scale);
    _instance->SetText(text);
    _instance->SetColor(color);
}

Value TextMeshComponentData::HandleInput(ILogicComponent* /*sender*/, int /*index*/, const Value& input) {
    // A number, for example, leaves the old text standing, while a signal without a value clears
    // it.
    if (!input.IsNone() && !input.Is<std::string>()) return {};
    text = input.IsNone() ? "" : input.As<std::string>();
    // Before `Start` only the field changes, and `Start` then shows it.
    if (_instance) _instance->SetText(text);
    return {};
}

}  // namespace Korvel::Core::Components
