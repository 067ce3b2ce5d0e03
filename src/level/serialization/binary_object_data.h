#pragma once

#include "level/serialization/binary_format.h"
#include "level/serialization/formatter.h"

namespace Korvel::Serialization {

/// One encoded value: its bytes, and the side table of the engine objects that they refer to by index.
struct BinaryObjectData {
    static void Describe(Fields<BinaryObjectData>& fields);

    /// Encodes `value` as its declared type `T`: what a subclass adds is left out.
    template <class T>
    static BinaryObjectData Of(const T& value, const Formatter& formatter = {}) {
        return Of(TypeOf<T>(), &value, formatter);
    }
    static BinaryObjectData Of(const TypeInfo& type, const void* value, const Formatter& formatter = {});

    /// Decodes a new value. Ask for a `std::optional` or a `std::shared_ptr` to tell null from the default.
    template <class T>
    T GetObject(const Formatter& formatter = {}) const {
        T value{};
        GetObject(TypeOf<T>(), &value, formatter);
        return value;
    }
    void GetObject(const TypeInfo& type, void* value, const Formatter& formatter = {}) const;

    /// Writes the stored fields into `target`, which keeps its other fields. Fails unless the bytes hold an object.
    template <class T>
    void UpdateValues(T& target, const Formatter& formatter = {}) const {
        UpdateValues(TypeOf<T>(), &target, formatter);
    }
    void UpdateValues(const TypeInfo& type, void* target, const Formatter& formatter = {}) const;

    Bytes data;
    std::vector<Ref<Object>> targets;
};

}  // namespace Korvel::Serialization
