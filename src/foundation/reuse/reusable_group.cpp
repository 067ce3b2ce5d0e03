/*
 * Forwards the calls of one item to a list of items through free functions that other composite
 * items can use too. The group counts as active until its last member has finished, so a cache
 * doesn't recycle it while one still fades.
 */
#include "foundation/reuse/reusable_group.h"

#include <algorithm>

namespace Korvel {

void ReusableGroup::Describe(Fields<ReusableGroup>& fields) {
    fields.Add("items", &ReusableGroup::items);
}

void ReusableGroup::OnPlay() {
    // Members get the group's own cache, so they can spawn from the same one.
    PlayEach(items, Cache());
}

void ReusableGroup::Stop() {
    StopEach(items);
}

void ReusableGroup::StopImmediately() {
    StopEachImmediately(items);
}

bool ReusableGroup::IsActive() const {
    return AnyActive(items);
}

void PlayEach(std::span<const Ref<AReusableItem>> items, const Ref<ReusableCache>& cache) {
    for (const Ref<AReusableItem>& item : items) {
        if (item) item->Play(cache);
    }
}

void StopEach(std::span<const Ref<AReusableItem>> items) {
    for (const Ref<AReusableItem>& item : items) {
        if (item) item->Stop();
    }
}

void StopEachImmediately(std::span<const Ref<AReusableItem>> items) {
    for (const Ref<AReusableItem>& item : items) {
        if (item) item->StopImmediately();
    }
}

bool AnyActive(std::span<const Ref<AReusableItem>> items) {
    // False for an empty list, so a group without items counts as finished at once.
    return std::ranges::any_of(items, [](const Ref<AReusableItem>& item) { return item && item->IsActive(); });
}

}  // namespace Korvel
