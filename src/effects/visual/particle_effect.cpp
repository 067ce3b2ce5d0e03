/*
 * Passes play, stop and clear on to a list of particle systems, and counts as active while one of
 * them is still playing, so an empty list is never active.
 */
#include "effects/visual/particle_effect.h"

#include <algorithm>

#include "engine/render/particles/particle_system.h"

namespace Korvel {

void ParticleEffect::Describe(Fields<ParticleEffect>& fields) {
    fields.Base<AReusableItem>().Add("effects", &ParticleEffect::effects);
}

void ParticleEffect::OnPlay() {
    for (const Ref<ParticleSystem>& system : effects) {
        system->Play(/*withChildren=*/false);
        // Stop turns emission off, so a replay has to turn it on again.
        system->emissionEnabled = true;
    }
}

void ParticleEffect::Stop() {
    for (const Ref<ParticleSystem>& system : effects) {
        system->Stop(/*withChildren=*/false);
        system->emissionEnabled = false;
    }
}

void ParticleEffect::StopImmediately() {
    Stop();
    for (const Ref<ParticleSystem>& system : effects) system->Clear(/*withChildren=*/false);
}

bool ParticleEffect::IsActive() const {
    return std::ranges::any_of(effects, [](const Ref<ParticleSystem>& system) { return system->IsPlaying(); });
}

}  // namespace Korvel
