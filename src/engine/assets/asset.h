#pragma once

#include <string>

#include "engine/core/fields/type_registry.h"
#include "engine/core/ref.h"

namespace Korvel {

/// Content shared by whatever refers to it. The asset store owns those that come from files; one made at run time,
/// such as a generated mesh, belongs to its maker's `shared_ptr`.
class Asset : public Object {
public:
    static void Describe(Fields<Asset>&) {}

    /// The file's name without folder and extension; for one written inline, the key it stands under.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Empty unless it is a whole file.
    const std::string& Path() const { return _path; }

protected:
    /// Called once its fields are read and the assets that they name are loaded. An exception fails the load.
    virtual void OnLoaded() {}

private:
    friend class AssetStore;

    std::string _name;
    std::string _path;
};

/// What a reference of some type means by an asset: the asset itself or, for a template, its root object or the first
/// fitting component on it. `accept` is offered each in turn; false when it takes none.
bool OfferAsset(Object& asset, FunctionRef<bool(Object&)> accept);

/// `asset` as a `T` by the rule of `OfferAsset`; absent when it is none.
template <class T>
Ref<T> AssetAs(const Ref<Object>& asset) {
    T* found = nullptr;
    if (asset) OfferAsset(*asset, [&](Object& offer) { return (found = dynamic_cast<T*>(&offer)) != nullptr; });
    return found;
}

}  // namespace Korvel
