#include "foundation/reuse/reusable_group.h"

namespace Korvel {

void ReusableGroup::Describe(Fields<ReusableGroup>& fields) {
    fields.Add("items", &ReusableGroup::items);
}

void ReusableGroup::OnPlay() {
    for (const Ref<AReusableItem>& item : items) {
        if (item) item->Play(Cache());
    }
}

void ReusableGroup::Stop() {
    for (const Ref<AReusableItem>& item : items) {
        if (item) item->Stop();
    }
}

void ReusableGroup::StopImmediately() {
    for (const Ref<AReusableItem>& item : items) {
        if (item) item->StopImmediately();
    }
}

bool ReusableGroup::IsActive() const {
    return std::ranges::any_of(items, [](const Ref<AReusableItem>& item) { return item && item->IsActive(); });
}

}  // namespace Korvel
