#pragma once

#include "engine/core/math.h"

namespace Korvel {

class RandomGenerator;
struct ParticleSettings;

/// One speck of a particle system.
struct Particle {
    /// A new one, in the emitter's space.
    static Particle Spawn(const ParticleSettings& settings, RandomGenerator& random);

    float CurrentSize(const ParticleSettings& settings) const;
    Color CurrentColor(const ParticleSettings& settings) const;

    Vector3 position;
    Vector3 velocity;
    Vector3 axis;  ///< That a mesh tumbles about.
    float rotation = 0;
    float spin = 0;
    float size = 0;
    Color color;
    float age = 0;
    float lifetime = 0;
};

}  // namespace Korvel
