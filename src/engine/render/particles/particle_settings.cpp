/*
 * Names the emitter settings for `Fields`, and gives ranges and bursts compact forms in text
 * through readers of their own. `Draw` turns a range into the value for one particle.
 */
#include "engine/render/particles/particle_settings.h"

#include "engine/core/fields/text_node.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace Korvel {

void FloatRange::Describe(Fields<FloatRange>& fields) {
    fields.Add("min", &FloatRange::min).Add("max", &FloatRange::max);
    fields.ReadWith([](FloatRange& range, const TextNode& text) {
        // A range is read by way of `Vector2`, with x as `min` and y as `max`, so it takes
        // whatever text a `Vector2` takes.
        const auto [min, max] = text.As<Vector2>();
        range = {min, max};
    });
}

float FloatRange::Draw(RandomGenerator& random) const {
    // Equal ends leave the generator untouched. Widening a fixed setting into a range therefore
    // uses up one more draw and shifts the values drawn after it.
    return min == max ? min : random.Range(min, max);
}

void ParticleSettings::Burst::Describe(Fields<Burst>& fields) {
    fields.Add("time", &Burst::time).Add("count", &Burst::count);
    fields.ReadWith([](Burst& burst, const TextNode& text) { text.ReadTuple(burst); });
}

// `ParticleSystem` takes this list in as a base, so a field added here is named for it as well.
void ParticleSettings::Describe(Fields<ParticleSettings>& fields) {
    using S = ParticleSettings;
    fields.Add("delay", &S::delay).Add("duration", &S::duration).Add("loop", &S::loop);
    fields.Add("burst", &S::burst).Add("bursts", &S::bursts);
    fields.Add("rate", &S::rate).Add("rateOverDistance", &S::rateOverDistance).Add("maxParticles", &S::maxParticles);
    fields.Add("shape", &S::shape).Add("radius", &S::radius).Add("angle", &S::angle).Add("box", &S::box);
    fields.Add("local", &S::local);
    fields.Add("lifetime", &S::lifetime).Add("speed", &S::speed).Add("size", &S::size);
    fields.Add("rotation", &S::rotation).Add("spin", &S::spin).Add("colors", &S::colors);
    fields.Add("gravity", &S::gravity).Add("drag", &S::drag);
    fields.Add("sizeOverLife", &S::sizeOverLife).Add("colorOverLife", &S::colorOverLife);
    fields.Add("sprite", &S::sprite).Add("blend", &S::blend).Add("facing", &S::facing).Add("stretch", &S::stretch);
    fields.Add("mesh", &S::mesh);
}

}  // namespace Korvel
