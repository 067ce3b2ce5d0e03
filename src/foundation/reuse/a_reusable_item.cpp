/*
 * Stores the cache, run id and birth time before `OnPlay`, which may read them.
 */
#include "foundation/reuse/a_reusable_item.h"

namespace Korvel {

int AReusableItem::Play(Ref<ReusableCache> cache) {
    _cache = std::move(cache);
    ++_runId;
    _birthTime = Time::FixedNow();
    OnPlay();
    return _runId;
}

}  // namespace Korvel
