#pragma once

#include <vector>

#include "foundation/reuse/a_reusable_item.h"

namespace Korvel {

class ParticleSystem;

/// Plays particle systems as one reusable item. Only those listed take part, not their children.
class ParticleEffect final : public AReusableItem {
public:
    static void Describe(Fields<ParticleEffect>& fields);

    /// The particles live out their time.
    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override;

    std::vector<Ref<ParticleSystem>> effects;

protected:
    void OnPlay() override;
};

}  // namespace Korvel
