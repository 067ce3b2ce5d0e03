/*
 * Keeps a path and the latest load started through it, and leaves the loading itself to the
 * current AssetStore.
 */
#include "engine/assets/asset_reference.h"

#include "engine/assets/asset_store.h"
#include "engine/core/fields/text_node.h"

namespace Korvel {

void AssetReference::Describe(Fields<AssetReference>& fields) {
    fields.Add("_path", &AssetReference::_path).ReadWith([](AssetReference& reference, const TextNode& text) {
        reference = AssetReference(text.IsNull() ? "" : text.String());
        // A wrong path fails while the text is read, not at the first load; a reference left unset
        // is accepted.
        if (reference.IsSet() && !reference.IsValid())
            text.Fail(fmt::format("there is no asset \"{}\"", text.String()));
    });
}

bool AssetReference::IsValid() const {
    return IsSet() && AssetStore::Current().Exists(_path);
}

AsyncOperation AssetReference::LoadAsync() {
    return _operation = AssetStore::Current().LoadAsync(_path);
}

AsyncOperation AssetReference::InstantiateAsync(const Placement& placement) const {
    return AssetStore::Current().InstantiateAsync(_path, placement);
}

void AssetReference::Release() {
    // Empties this handle first. Copies of the operation share its state, so they lose the hold as
    // well.
    std::exchange(_operation, {}).Release();
}

}  // namespace Korvel
