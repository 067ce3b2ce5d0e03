/*
 * Keeps the light's settings in the component's own fields and copies them to an engine light that
 * `Start` makes. An input changes one field, then `Apply` writes the whole set again, so the
 * fields remain the one source of the light's state.
 */
#include "components/presentation/light_component.h"

#include <fmt/format.h>

namespace Korvel::Core::Components {

void LightComponentData::Describe(Fields<LightComponentData>& fields) {
    fields.Base<Parented<WiredComponent>>()
        .Add("color", &LightComponentData::color)
        .Add("type", &LightComponentData::type)
        .Add("intensity", &LightComponentData::intensity)
        .Add("indirectMultiplier", &LightComponentData::indirectMultiplier)
        .Add("shadows", &LightComponentData::shadows)
        .Add("range", &LightComponentData::range)
        .Add("spotAngle", &LightComponentData::spotAngle)
        .Add("renderMode", &LightComponentData::renderMode)
        .Add("enabled", &LightComponentData::enabled);
}

void LightComponentData::Start(const InitArgs& args) {
    const Color32 bytes(color);
    // Two hex digits for each channel, alpha last: opaque red ends in FF0000FF.
    const std::string name = fmt::format("Light | Color: {:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
    SceneObject& object = SceneObject::Create(name, args.parentTr);
    object.GetTransform().SetLocalPosition(position);
    _light = object.AddComponent<Light>();
    Apply();
}

Value LightComponentData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    switch (index) {
        case SwitchOn: enabled = true; break;
        case SwitchOff: enabled = false; break;
        case SetColor: color = input.As<Color>(); break;
        case SetIntensity: intensity = input.As<float>(); break;
    }
    // An input that comes before `Start` still changes its field, and `Start` then applies it.
    if (_light) Apply();
    return {};
}

void LightComponentData::Apply() const {
    _light->type = type;
    // Other types of light have no use for a range or a cone, so theirs are left as they were
    // created.
    if (type == LightType::Point || type == LightType::Spot) _light->range = range;
    // The default of 0 therefore gives a cone of 1 degree, and 200 gives 180.
    if (type == LightType::Spot) _light->spotAngle = Math::Clamp(spotAngle, 1, 180);
    _light->importance = renderMode;
    _light->color = color;
    _light->intensity = intensity;
    _light->bounceIntensity = indirectMultiplier;
    _light->shadows = shadows;
    _light->SetEnabled(enabled);
}

}  // namespace Korvel::Core::Components
