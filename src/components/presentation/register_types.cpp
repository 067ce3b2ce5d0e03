/*
 * Enters this directory's types in the registry, each under a fixed name. Seven are component
 * definitions, which wrap the data classes; the last two are the label groups that stand on scene
 * objects.
 */
#include "components/presentation/register_types.h"

#include "components/presentation/animation_component.h"
#include "components/presentation/animator_state_component.h"
#include "components/presentation/audio_clip_player_component.h"
#include "components/presentation/effect_component.h"
#include "components/presentation/light_component.h"
#include "components/presentation/smooth_color_component.h"
#include "components/presentation/text_mesh_component.h"

namespace Korvel {

void RegisterPresentationTypes(TypeRegistry& types) {
    using namespace Core::Components;
    // The names match the definitions, not the `Data` classes inside them. `LabelGroup` has no
    // entry, since only its two final kinds describe themselves.
    types.Add<AnimationComponent>("AnimationComponent")
        .Add<AnimatorStateComponent>("AnimatorStateComponent")
        .Add<AudioClipPlayerComponent>("AudioClipPlayerComponent")
        .Add<EffectComponent>("EffectComponent")
        .Add<LightComponent>("LightComponent")
        .Add<SmoothColorComponent>("SmoothColorComponent")
        .Add<TextMeshComponent>("TextMeshComponent")
        .Add<TextMeshVisual>("TextMeshVisual")
        .Add<StyledTextReference>("StyledTextReference");
}

}  // namespace Korvel
