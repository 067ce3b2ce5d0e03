#pragma once

#include "engine/audio/haptics.h"
#include "engine/core/world.h"
#include "foundation/reuse/a_reusable_item.h"

namespace Korvel {

/// One preset pulse. It never reports active, so it may be played again, or recycled, at any time.
class BasicHapticEffect final : public AReusableItem {
public:
    static void Describe(Fields<BasicHapticEffect>& fields) {
        fields.Add("hapticType", &BasicHapticEffect::hapticType);
    }

    void Stop() override {}
    void StopImmediately() override { World::Get<Haptics>().StopAll(); }
    bool IsActive() const override { return false; }

    HapticPreset hapticType = HapticPreset::Selection;

protected:
    void OnPlay() override { World::Get<Haptics>().PlayPreset(hapticType); }
};

}  // namespace Korvel
