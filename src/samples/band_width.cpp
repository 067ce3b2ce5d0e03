/*
 * Passes the configured width to the band's strip each time the component is enabled, provided the
 * band and its graphics exist.
 */
#include "samples/band_width.h"

#include "effects/bands/elastic_band.h"
#include "engine/scene/scene_object.h"

namespace Korvel::Samples {

void BandWidth::Describe(Fields<BandWidth>& fields) {
    fields.Add("width", &BandWidth::width);
}

void BandWidth::OnEnable() {
    const Ref<Fx::ElasticBand> band = GetComponent<Fx::ElasticBand>();
    if (band && band->Graphics) band->Graphics->Skin().SetWidth(width);
}

}  // namespace Korvel::Samples
