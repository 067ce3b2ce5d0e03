/*
 * Plays and stops a trail by switching its emission, and clears the drawn part for an immediate
 * stop.
 */
#include "effects/visual/trail_effect.h"

#include "engine/render/particles/trail_renderer.h"

namespace Korvel {

void TrailEffect::Describe(Fields<TrailEffect>& fields) {
    fields.Base<AReusableItem>().Add("trail", &TrailEffect::trail);
}

void TrailEffect::OnPlay() {
    Trail().SetEmitting(true);
}

void TrailEffect::Stop() {
    Trail().SetEmitting(false);
}

void TrailEffect::StopImmediately() {
    Stop();
    Trail().Clear();
}

bool TrailEffect::IsActive() const {
    return Trail().IsVisible();
}

void TrailEffect::OnCreate() {
    // Keeps the trail from emitting before its first OnPlay.
    Stop();
}

TrailRenderer& TrailEffect::Trail() const {
    return trail ? *trail : *GetComponent<TrailRenderer>();
}

}  // namespace Korvel
