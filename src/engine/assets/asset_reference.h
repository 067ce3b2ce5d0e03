#pragma once

#include <string>

#include "engine/assets/async_operation.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

/// Names an asset without loading it; in text, its path. Where a `Ref` field loads its asset together with its
/// holder, this is loaded on request and released again.
class AssetReference {
public:
    static void Describe(Fields<AssetReference>& fields);

    AssetReference() = default;
    explicit AssetReference(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    bool IsSet() const { return !_path.empty(); }
    /// Whether it names an asset that exists.
    bool IsValid() const;

    /// Starts a load that this reference holds until `Release`. The operation fails when the reference is not valid.
    AsyncOperation LoadAsync();
    AsyncOperation InstantiateAsync(const Placement& placement = {}) const;
    void Release();

    /// The load that this reference holds, if any.
    const AsyncOperation& Operation() const { return _operation; }
    /// What that load gave; absent until it has succeeded.
    template <class T>
    Ref<T> Get() const {
        return _operation.Result<T>();
    }

    bool operator==(const AssetReference& other) const { return _path == other._path; }

private:
    std::string _path;
    AsyncOperation _operation;
};

}  // namespace Korvel
