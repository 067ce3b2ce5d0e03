#include "effects/register_types.h"

#include "animation/register_types.h"
#include "effects/visual/look_at_camera.h"
#include "effects/visual/mesh_trail.h"
#include "effects/visual/particle_effect.h"
#include "effects/visual/trail_effect.h"
#include "geometry/register_types.h"

namespace Korvel {

void RegisterEffectTypes(TypeRegistry& types) {
    RegisterGeometryTypes(types);
    RegisterAnimationTypes(types);
    types.Add<Fx::LookAtCamera>("LookAtCamera")
        .Add<Fx::MeshRendererTrail>("MeshRendererTrail")
        .Add<ParticleEffect>("ParticleEffect")
        .Add<TrailEffect>("TrailEffect");
}

}  // namespace Korvel
