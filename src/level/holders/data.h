/*
 * Keeps typed values in an asset and lets other code name one of them by asset and key. A
 * `DataRef` works through the untyped `AData` interface, so the value's type matters only when a
 * caller asks for a `T`. Callers check `IsValid` first, since `GetValue` makes no such check
 * itself.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/core/value.h"
#include "foundation/containers/auto_indexed_map.h"
#include "foundation/containers/pair.h"

namespace Korvel {

/// An asset that holds values under stable integer keys.
class AData : public Asset {
public:
    virtual bool HasIndex(int index) const = 0;
    /// The key must be there.
    virtual Value GetValueOf(int index) const = 0;
    virtual std::vector<int> Keys() const = 0;
};

template <class T>
class Data : public AData {
public:
    static void Describe(Fields<Data>& fields) { fields.Add("map", &Data::map); }

    bool HasIndex(int index) const override { return map.ContainsKey(index); }
    Value GetValueOf(int index) const override { return map[index].value; }
    // Returns a copy, so the caller can change `map` while going through the keys.
    std::vector<int> Keys() const override {
        std::vector<int> keys;
        for (const int key : map.Keys()) keys.push_back(key);
        return keys;
    }

    AutoIndexedMap<Pair<T>> map;
};

using DataFloat = Data<float>;
using DataInt = Data<int>;
using DataString = Data<std::string>;

/// Names one value of a data asset.
class DataRef {
public:
    static void Describe(Fields<DataRef>& fields);

    DataRef() = default;
    DataRef(Ref<AData> data, int index) : _data(std::move(data)), _index(index) {}

    // Tests the asset before asking it for the key, so an unset reference simply counts as
    // invalid.
    bool IsValid() const { return _data && _data->HasIndex(_index); }
    Value GetValue() const { return _data->GetValueOf(_index); }
    template <class T>
    T GetValue() const {
        return GetValue().As<T>();
    }
    std::string ToString() const;

private:
    Ref<AData> _data;
    int _index = 0;
};

}  // namespace Korvel
