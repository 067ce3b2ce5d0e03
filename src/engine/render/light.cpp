/*
 * Names a light's settings for `Fields`, turns the component into plain `Sun` and `Lamp` values,
 * and keeps the list of lights in `Rendering`. A light is on that list from `OnEnable` to
 * `OnDisable`. Both conversions read the transform and the fields at the time of the call, so a
 * later change shows only in a new conversion.
 */
#include "engine/render/light.h"

#include "engine/core/fields/fields.h"
#include "engine/core/world.h"
#include "engine/render/rendering.h"

namespace Korvel {

void Light::Describe(Fields<Light>& fields) {
    fields.Base<Component>()
        .Add("type", &Light::type)
        .Add("color", &Light::color)
        .Add("intensity", &Light::intensity)
        .Add("bounceIntensity", &Light::bounceIntensity)
        .Add("range", &Light::range)
        .Add("spotAngle", &Light::spotAngle)
        .Add("shadows", &Light::shadows)
        .Add("shadowStrength", &Light::shadowStrength)
        .Add("importance", &Light::importance);
}

Sun Light::AsSun() const {
    return {.direction = GetTransform().Forward(),
            .color = color * intensity,
            .shadowStrength = shadows == LightShadows::None ? 0.0f : shadowStrength,
            .softShadows = shadows == LightShadows::Soft};
}

Lamp Light::AsLamp() const {
    Lamp lamp{GetTransform().Position(), range, color * intensity, GetTransform().Forward()};
    // The cone is measured from its axis, hence half the angle: 30 degrees across gives cos 15°,
    // about 0.966. Other kinds keep the `coneCosine` that a `Lamp` starts with.
    if (type == LightType::Spot) lamp.coneCosine = std::cos(spotAngle * 0.5f * Math::Deg2Rad);
    return lamp;
}

void Light::OnEnable() {
    World::Get<Rendering>()._lights.emplace_back(this);
}

void Light::OnDisable() {
    std::erase(World::Get<Rendering>()._lights, Ref(this));
}

}  // namespace Korvel
