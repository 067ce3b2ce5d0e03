#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/math/gradient.h"
#include "engine/core/math/keyframe_curve.h"
#include "engine/render/appearance.h"

namespace Korvel {

class Mesh;
class RandomGenerator;
class Sprite;

/// A value that is drawn afresh for each particle. In text, `[min, max]` or one number.
struct FloatRange {
    static void Describe(Fields<FloatRange>& fields);

    float Draw(RandomGenerator& random) const;

    float min = 0;
    float max = 0;
};

/// Where particles start, and which way they fly, about the emitter's y axis.
enum class EmitterShape {
    Sphere,      ///< Anywhere within `radius`, outward.
    Hemisphere,  ///< The upper half of that.
    Cone,        ///< On a disc of `radius`, upward and by up to `angle` outward.
    Ring,        ///< On a circle of `radius`, outward and by up to `angle` upward.
    Box,         ///< Anywhere within `box`, upward.
};

/// How a particle's sprite is turned.
enum class ParticleFacing {
    Camera,
    Velocity,  ///< Towards the camera, with its top pointing the way it flies.
    Flat,      ///< Level with the ground.
};

/// What a particle system emits and how that looks. Times are seconds, angles degrees.
struct ParticleSettings {
    struct Burst {
        static void Describe(Fields<Burst>& fields);

        float time = 0;
        int count = 0;
    };

    static void Describe(Fields<ParticleSettings>& fields);

    float delay = 0;
    float duration = 0;  ///< Of one cycle. Without it, a loop lasts a second and a single run ends with its last burst.
    bool loop = false;
    int burst = 0;  ///< At the start of each cycle.
    std::vector<Burst> bursts;
    float rate = 0;              ///< Each second.
    float rateOverDistance = 0;  ///< For each unit that the emitter travels.
    int maxParticles = 256;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vector3 box = Vector3::One();
    bool local = false;  ///< Particles move with the emitter, instead of staying behind in the world.

    FloatRange lifetime{1, 1};
    FloatRange speed{1, 1};
    FloatRange size{0.2f, 0.2f};
    FloatRange rotation;
    FloatRange spin;            ///< Each second.
    std::vector<Color> colors;  ///< Each particle takes one of them; white without any.
    float gravity = 0;          ///< Downward acceleration in the world.
    float drag = 0;             ///< Speed falls to 1/e in 1/`drag` seconds.
    std::optional<KeyframeCurve> sizeOverLife;
    std::optional<Gradient> colorOverLife;

    Ref<Sprite> sprite;  ///< Absent: a round dot.
    BlendMode blend = BlendMode::Alpha;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0;  ///< With `Velocity` facing, grows longer by the way it flies in this time.
    Ref<Mesh> mesh;     ///< Tumbles in place of the sprite.
};

}  // namespace Korvel
