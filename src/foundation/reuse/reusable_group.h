#pragma once

#include <span>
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

// What an item made of other items does to all of them at once; an item that is gone is passed over.
void PlayEach(std::span<const Ref<AReusableItem>> items, const Ref<ReusableCache>& cache = {});
void StopEach(std::span<const Ref<AReusableItem>> items);
void StopEachImmediately(std::span<const Ref<AReusableItem>> items);
bool AnyActive(std::span<const Ref<AReusableItem>> items);

}  // namespace Korvel
