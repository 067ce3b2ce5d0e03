/*
 * Spawns from a template through a cache chosen at the first spawn, and remembers the item
 * together with its run id. Recycling the item raises its id, so a stale memory no longer matches
 * and can't stop someone else's run.
 */
#include "foundation/reuse/reusable_reference.h"

#include "foundation/reuse/reusable_cache.h"

namespace Korvel {

void ReusableReference::Describe(Fields<ReusableReference>& fields) {
    fields.Add(ReferenceFieldName, &ReusableReference::_reference)
        .ReadWith([](ReusableReference& self, const TextNode& text) {
            // An object is read field by field; any other text is read as the template itself.
            text.IsObject() ? text.ReadFields(self) : text.Read(self._reference);
        });
}

Ref<AReusableItem> ReusableReference::SpawnItem(Vector3 position, const Ref<Transform>& parent) {
    if (!_reference) return {};
    return Remember(CacheFor(parent).SpawnItem(_reference, position, parent));
}

Ref<AReusableItem> ReusableReference::SpawnItemAtWorld(Vector3 worldPosition, const Ref<Transform>& parent) {
    if (!_reference) return {};
    return Remember(CacheFor(parent).SpawnItemAtWorld(_reference, worldPosition, parent));
}

ReusableCache& ReusableReference::CacheFor(const Ref<Transform>& parent) {
    if (!_cache) {
        _cache = parent ? ReusableCache::Get(*parent) : ReusableCache::Fallback();
        // Spares are made just when the cache is chosen here, not for one given by `SetCache`.
        _cache->Register(_reference);
    }
    return *_cache;
}

Ref<AReusableItem> ReusableReference::Remember(Ref<AReusableItem> item) {
    _item = std::move(item);
    // The cache has already played the item, so this is the id of the new run.
    if (_item) _runId = _item->RunId();
    return _item;
}

void ReusableReference::Stop() {
    // Forgotten before the call, so that an item spawned here by a callback isn't wiped
    // afterwards.
    if (OwnsItem()) std::exchange(_item, nullptr)->Stop();
}

void ReusableReference::StopImmediately() {
    if (OwnsItem()) std::exchange(_item, nullptr)->StopImmediately();
}

void ReusableReference::CleanLeftOvers() {
    if (_reference) (_cache ? *_cache : ReusableCache::Fallback()).Sweep(_reference);
}

}  // namespace Korvel
