#pragma once

#include <vector>

#include "foundation/reuse/a_reusable_item.h"

namespace Korvel::UI {

/// A ring of spokes thrown out of a point at once, as stars burst from a reward: copies of one spoke, turned evenly
/// round the point and scaled by turns. The spoke's own item, played on each, gives the look; this only lays them out.
/// The copies are made on the first play, beside the spoke.
class SpokeBurst final : public AReusableItem {
public:
    static void Describe(Fields<SpokeBurst>& fields);

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override;

    /// The first spoke, pointing along its object's +y before it is turned; its object holds no other item.
    Ref<AReusableItem> spoke;
    int count = 8;
    float angle = 0;            ///< Degrees anticlockwise of the first spoke.
    std::vector<float> scales;  ///< Taken by the spokes in turn, round and round; none leaves them at 1.

protected:
    void OnPlay() override;

private:
    void EnsureSpokes();

    std::vector<Ref<AReusableItem>> _spokes;
};

}  // namespace Korvel::UI
