/*
 * Draws the starting state of a particle and works out its present size and colour. `Spawn` gets a
 * place and a direction from `DrawLaunch`, then draws the other values from their ranges. The
 * curves over life multiply the drawn size and colour on each call, and the stored values stay as
 * they were.
 */
#include "engine/render/particles/particle.h"

#include "engine/core/random.h"
#include "engine/render/particles/particle_settings.h"

namespace Korvel {
namespace {

struct Launch {
    Vector3 position;
    Vector3 direction;
};

Vector3 OnGround(Vector2 point) {
    return {point.x, 0, point.y};
}

// For unit vectors at right angles the result is a unit vector too: `from` at 0 degrees, `towards`
// at 90.
Vector3 Tilt(Vector3 from, Vector3 towards, float degrees) {
    return from * std::cos(degrees * Math::Deg2Rad) + towards * std::sin(degrees * Math::Deg2Rad);
}

Launch DrawLaunch(const ParticleSettings& settings, RandomGenerator& random) {
    switch (settings.shape) {
        case EmitterShape::Cone: {
            const Vector3 spot = OnGround(random.InsideUnitCircle());
            // The tilt grows from the centre to the rim: with an angle of 25, a spot halfway out
            // leans by 12.5 degrees. It is taken before scaling by `radius`, so a radius of 0
            // still gives a fan.
            return {spot * settings.radius, Tilt(Vector3::Up(), spot.Normalized(), settings.angle * spot.Magnitude())};
        }
        case EmitterShape::Ring: {
            // Turns +x towards +z to pick a point on the circle; the second tilt then lifts the
            // direction only, not the position.
            const Vector3 outward = Tilt(Vector3::Right(), Vector3::Forward(), random.Range(0.0f, 360.0f));
            return {outward * settings.radius, Tilt(outward, Vector3::Up(), settings.angle * random.Value())};
        }
        case EmitterShape::Box: {
            const Vector3 spot{random.Value() - 0.5f, random.Value() - 0.5f, random.Value() - 0.5f};
            return {Vector3::Scale(spot, settings.box), Vector3::Up()};
        }
        default: {
            Vector3 spot = random.InsideUnitSphere();
            // Folding the lower half up needs no second draw and keeps the spread even.
            if (settings.shape == EmitterShape::Hemisphere) spot.y = std::abs(spot.y);
            return {spot * settings.radius, spot.Normalized()};
        }
    }
}

}  // namespace

Particle Particle::Spawn(const ParticleSettings& settings, RandomGenerator& random) {
    const auto [position, direction] = DrawLaunch(settings, random);
    const int colorCount = static_cast<int>(settings.colors.size());
    return {.position = position,
            .velocity = direction * settings.speed.Draw(random),
            .axis = random.OnUnitSphere(),
            .rotation = settings.rotation.Draw(random),
            .spin = settings.spin.Draw(random),
            .size = settings.size.Draw(random),
            .color = colorCount > 0 ? settings.colors[random.Range(0, colorCount)] : Color::White(),
            .lifetime = settings.lifetime.Draw(random)};
}

float Particle::CurrentSize(const ParticleSettings& settings) const {
    // The curve runs over the share of life gone by: an age of 0.5 in a lifetime of 2 reads it at
    // 0.25.
    return settings.sizeOverLife ? size * settings.sizeOverLife->Evaluate(Math::InverseLerp(0, lifetime, age)) : size;
}

Color Particle::CurrentColor(const ParticleSettings& settings) const {
    return settings.colorOverLife ? color * settings.colorOverLife->Evaluate(Math::InverseLerp(0, lifetime, age))
                                  : color;
}

}  // namespace Korvel
