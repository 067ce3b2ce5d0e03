#pragma once

#include "engine/render/render_view.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };
enum class LightImportance { Auto, Important, NotImportant };

/// Shines along its object's +z, or all round.
///
/// The brightest directional light is the sun, which alone casts shadows; a scene without one gets a default sun. Of
/// the other kinds, a picture takes the four that are most important and then nearest. An area light shines as a point.
class Light final : public Component {
public:
    static void Describe(Fields<Light>& fields);

    Sun AsSun() const;
    Lamp AsLamp() const;

    LightType type = LightType::Directional;
    Color color;
    float intensity = 1.0f;
    float bounceIntensity = 1.0f;  ///< Of the sun: scales the ambient light from below.
    float range = 10.0f;
    float spotAngle = 30.0f;  ///< Degrees across the cone.
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 1.0f;
    LightImportance importance = LightImportance::Auto;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvel
