/*
 * Declares the light's stored settings and the inputs that change four of its properties while the
 * level runs.
 */
#pragma once

#include "components/presentation/child_component.h"
#include "engine/render/light.h"

namespace Korvel::Core::Components {

/// A light that signals can switch, colour and dim.
class LightComponentData final : public Parented<WiredComponent> {
public:
    using RenderMode = LightImportance;

    // `HandleInput` gets these as plain numbers, 0 to 3, so a new order would change what an
    // existing connection does.
    enum Input { SwitchOn, SwitchOff, SetColor, SetIntensity };

    static void Describe(Fields<LightComponentData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    Color color;
    LightType type = LightType::Point;
    float intensity = 1;
    float indirectMultiplier = 1;
    LightShadows shadows = LightShadows::None;
    float range = 10;
    float spotAngle = 0;  ///< Degrees; it shows as 1 to 180.
    RenderMode renderMode = RenderMode::Auto;
    bool enabled = true;

private:
    // Needs `_light`. It is const because it changes the engine's light and none of the fields.
    void Apply() const;

    // Null until `Start`.
    Ref<Light> _light;
};

using LightComponent = ComponentDefinitionOf<LightComponentData>;

}  // namespace Korvel::Core::Components
