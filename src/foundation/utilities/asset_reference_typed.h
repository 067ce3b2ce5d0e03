#pragma once

#include "engine/assets/asset_reference.h"

namespace Korvel {

/// A reference to an asset that is expected to be a `T`, a class or an interface.
template <class T>
class AssetReferenceTyped : public AssetReference {
public:
    using AssetReference::AssetReference;

    /// Absent while it isn't loaded, and when it is no `T`.
    Ref<T> LoadedAsset() const { return Get<Object>().template As<T>(); }
};

}  // namespace Korvel
