#pragma once

#include "foundation/reuse/a_reusable_item.h"

namespace Korvel {

class TrailRenderer;

/// Plays a trail as a reusable item, which is active for as long as a camera sees it.
class TrailEffect final : public AReusableItem {
public:
    static void Describe(Fields<TrailEffect>& fields);

    /// What is already drawn fades out by itself.
    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override;

    Ref<TrailRenderer> trail;  ///< Left out: the one on the same object.

protected:
    void OnPlay() override;
    void OnCreate() override;

private:
    TrailRenderer& Trail() const;
};

}  // namespace Korvel
