#pragma once

#include <vector>

#include "foundation/reuse/a_reusable_item.h"

namespace Korvel {

/// Plays several items, usually its children, as one. An item that is gone is passed over, so that the cache can
/// still sweep and hand out the group.
class ReusableGroup : public AReusableItem {
public:
    static void Describe(Fields<ReusableGroup>& fields);

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override;

    std::vector<Ref<AReusableItem>> items;

protected:
    void OnPlay() override;
};

}  // namespace Korvel
