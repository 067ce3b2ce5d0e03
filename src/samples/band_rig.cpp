#include "samples/band_rig.h"

#include "effects/bands/elastic_band.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Korvel::Samples {

void BandRig::Describe(Fields<BandRig>& fields) {
    fields.Add("width", &BandRig::width).Add("pieceLength", &BandRig::pieceLength).Add("start", &BandRig::start);
}

void BandRig::OnEnable() {
    const Ref<Fx::ElasticBand> band = GetComponent<Fx::ElasticBand>();
    if (!band) return;
    if (band->Graphics) {
        Fx::SkinnedProcedural& strip = band->Graphics->Skin();
        // The strip's corners sit a part of a piece's length past their bones. Pieces far shorter than the band is
        // between any two masses keep those corners on the line between the masses, so that the strip bends there
        // only, and never folds back on itself where the band gathers close to its start.
        if (band->Data()) strip.SetNumberOfPieces(static_cast<int>(band->Data()->Masses().size()));
        strip.SetPieceLength(pieceLength);
        strip.SetWidth(width);
    }
    if (start && band->Data()) LayBetween(*band->Data(), start->Position().XY(), band->Data()->EndPoint());
}

void BandRig::LayBetween(Fx::AElasticBandData& band, Vector2 from, Vector2 to) {
    std::vector<Fx::Mass>& masses = band.Masses();
    const auto last = static_cast<float>(std::max<std::size_t>(masses.size(), 2) - 1);
    // Mass 0 is the end and the last one the start.
    for (std::size_t i = 0; i < masses.size(); ++i) {
        masses[i].center = Vector2::Lerp(to, from, static_cast<float>(i) / last);
        masses[i].velocity = {};
    }
}

}  // namespace Korvel::Samples
