#include "foundation/reuse/reusable_reference.h"

#include "foundation/reuse/reusable_cache.h"

namespace Korvel {

void ReusableReference::Describe(Fields<ReusableReference>& fields) {
    fields.Add(ReferenceFieldName, &ReusableReference::_reference)
        .ReadWith([](ReusableReference& self, const TextNode& text) {
            text.IsObject() ? text.ReadFields(self) : text.Read(self._reference);
        });
}

Ref<AReusableItem> ReusableReference::SpawnItem(Vector3 position, const Ref<Transform>& parent) {
    if (!_reference) return {};
    if (!_cache) {
        _cache = parent ? ReusableCache::Get(*parent) : ReusableCache::Fallback();
        _cache->Register(_reference);
    }
    _item = _cache->SpawnItem(_reference, position, parent);
    if (_item) _runId = _item->RunId();
    return _item;
}

void ReusableReference::Stop() {
    if (OwnsItem()) std::exchange(_item, nullptr)->Stop();
}

void ReusableReference::StopImmediately() {
    if (OwnsItem()) std::exchange(_item, nullptr)->StopImmediately();
}

void ReusableReference::CleanLeftOvers() {
    if (_reference) (_cache ? *_cache : ReusableCache::Fallback()).Sweep(_reference);
}

}  // namespace Korvel
