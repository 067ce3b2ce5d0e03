/*
 * Fills a type registry with the components of the effects module, each under a string name.
 * Geometry and animation types go in first through their own functions; audio, haptics, visuals,
 * bands and liquid follow in chains of Add calls. The strings leave out namespaces, so
 * Fx::ElasticBand is registered as "ElasticBand", and two types of the same name from different
 * namespaces would end up with the same string.
 */
#include "effects/register_types.h"

#include "animation/register_types.h"
#include "effects/audio/audio_mixer_control.h"
#include "effects/audio/limited_audio_effect.h"
#include "effects/bands/elastic_band.h"
#include "effects/bands/skinned_procedural.h"
#include "effects/haptics/advanced_haptic_effect.h"
#include "effects/haptics/basic_haptic_effect.h"
#include "effects/haptics/transient_vibration_module.h"
#include "effects/liquid/liquid_diagnostics.h"
#include "effects/liquid/liquid_simulation_component.h"
#include "effects/visual/look_at_camera.h"
#include "effects/visual/mesh_trail.h"
#include "effects/visual/particle_effect.h"
#include "effects/visual/trail_effect.h"
#include "geometry/register_types.h"

namespace Korvel {

void RegisterEffectTypes(TypeRegistry& types) {
    RegisterGeometryTypes(types);
    RegisterAnimationTypes(types);
    types.Add<AudioEffect>("AudioEffect")
        .Add<LimitedAudioEffect>("LimitedAudioEffect")
        .Add<DeprectedAudioEffect>("DeprectedAudioEffect")
        .Add<Fx::AudioMixerControl>("AudioMixerControl");
    types.Add<BasicHapticEffect>("BasicHapticEffect")
        .Add<HapticsSupport::AdvancedHapticEffect>("AdvancedHapticEffect")
        .Add<TransientVibrationModule>("TransientVibrationModule");
    // MeshRendererTrail is the registered component; the MeshTrail it holds is described as its
    // field and gets no entry here.
    types.Add<Fx::LookAtCamera>("LookAtCamera")
        .Add<Fx::MeshRendererTrail>("MeshRendererTrail")
        .Add<ParticleEffect>("ParticleEffect")
        .Add<TrailEffect>("TrailEffect");
    types.Add<Fx::SkinnedProcedural>("SkinnedProcedural")
        .Add<Fx::ElasticBand>("ElasticBand")
        .Add<Fx::ElasticBandGraphics>("ElasticBandGraphics");
    types.Add<Fx::LiquidSimulationComponent>("LiquidSimulationComponent")
        .Add<Fx::BitonicSortTester>("BitonicSortTester")
        .Add<Fx::DebugObject>("DebugObject");
}

}  // namespace Korvel
