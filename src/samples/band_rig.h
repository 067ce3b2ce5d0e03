#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel::Fx {
class AElasticBandData;
}

namespace Korvel::Samples {

/// Readies the elastic band on its object for showing: widens the strip that draws it, which the band builds at the
/// strip's default width of 0 and so shows nothing, gives the strip a bone for each mass, each piece short, and moves
/// the band's start, which the band puts at the world's origin, to `start`, with the band laid straight from there to
/// its object.
class BandRig final : public Behaviour {
public:
    static void Describe(Fields<BandRig>& fields);

    float width = 0.3f;
    float pieceLength = 0.05f;  ///< World units each piece of the strip is long before the band bends it.
    Ref<Transform> start;       ///< Left out, the start stays at the origin.

    /// Puts the start on `from`, the end on `to` and the masses between evenly on the line, at rest.
    static void LayBetween(Fx::AElasticBandData& band, Vector2 from, Vector2 to);

protected:
    void OnEnable() override;
};

}  // namespace Korvel::Samples
