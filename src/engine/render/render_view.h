#pragma once

#include <optional>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/draw_list.h"
#include "engine/render/frustum.h"

namespace Korvel {

class RenderTexture;

/// The light whose rays are parallel.
struct Sun {
    Vector3 direction = {0.36f, -0.8f, 0.48f};  ///< The way the light travels; of length 1.
    Color color;
    float shadowStrength = 1.0f;
    bool softShadows = true;
};

/// A point or spot light.
struct Lamp {
    Vector3 position;
    float range = 0.0f;
    Color color;
    Vector3 direction;
    float coneCosine = -2.0f;  ///< Of the angle from the cone's axis to its side; below -1 it shines all round.
};

/// The box, seen from the sun, that the shadow map covers.
struct ShadowVolume {
    static constexpr int Resolution = 2048;

    Matrix4x4 worldToClip;
    Frustum frustum;
    float texelSize = 0.0f;  ///< In world units.
};

/// Everything that it takes to draw one camera's picture.
struct RenderView {
    static constexpr std::size_t MaxLamps = 4;

    /// Fits `shadows` round what the camera sees, once the camera, the sun and the atmosphere are set.
    void FitShadows();
    /// Whether the shadow of something with these bounds may fall into the picture.
    bool MayShowShadowOf(const Bounds& bounds) const;

    Matrix4x4 worldToClip;
    Frustum frustum;
    Vector3 eye;
    Vector3 forward = Vector3::Forward();
    bool sortAlongForward = false;  ///< Far to near by depth instead of by distance from the eye.

    Ref<RenderTexture> target;        ///< Absent: the screen.
    std::optional<Color> background;  ///< In place of the sky.

    Atmosphere atmosphere;
    Sun sun;
    std::vector<Lamp> lamps;
    std::optional<ShadowVolume> shadows;

    DrawList draws;
};

/// One frame's pictures: those for textures, then the one for the screen, then the overlay on that.
struct RenderFrame {
    std::vector<RenderView> views;
    DrawList overlay;
};

}  // namespace Korvel
