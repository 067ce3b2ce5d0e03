#pragma once

#include "level/serialization/binary_serialization_base.h"
#include "level/serialization/byte_reader.h"

namespace Korvel::Serialization {

/// Decodes bytes into any stored type. One value at a time: a hook or a surrogate must not start another.
///
/// It is tolerant of changed types: fields go by name, unknown ones are skipped, numbers are converted, and a value of
/// another kind reads as the default. Malformed bytes throw `SerializationError`; bytes after the value are ignored.
class BinaryDeserializer : public BinarySerializationBase {
public:
    using Functions = ByteReader;

    static BinaryDeserializer& Instance();
    static void DestroyInstance();

    template <class T>
    T Deserialize(const BinaryObjectData& data, const Formatter& formatter = {}) {
        T value{};
        Deserialize(data, TypeOf<T>(), &value, formatter);
        return value;
    }
    /// Replaces `value` by what the bytes hold.
    void Deserialize(const BinaryObjectData& data, const TypeInfo& type, void* value, const Formatter& formatter = {});

    template <class T>
    void DeserializeTo(const BinaryObjectData& data, T& target, const Formatter& formatter = {}) {
        DeserializeTo(data, TypeOf<T>(), &target, formatter);
    }
    /// Reads the fields of a stored object into `target`, which keeps those that the bytes don't name.
    void DeserializeTo(const BinaryObjectData& data, const TypeInfo& type, void* target,
                       const Formatter& formatter = {});

    std::size_t Position() const { return _in.Position(); }
    void Reset();

private:
    void Run(const BinaryObjectData& data, const Formatter& formatter, FunctionRef<void()> read);

    /// False when the value is null or of another kind, and so was given its default.
    bool ReadValue(const TypeInfo& type, void* value);
    void ReadPayload(Code code, const TypeInfo& type, void* value);
    void ReadList(const ListType& type, void* list);
    void ReadMap(const MapType& type, void* map);
    Object* ReadReference();
    void ReadFields(const TypeInfo& type, void* record);
    void ReadBySurrogate(ISurrogate& surrogate, void* record);

    void SkipValue() { SkipPayload(_in.ReadCode()); }
    void SkipPayload(Code code);
    void SkipEntries(Code container);

    ByteReader _in;
    std::span<const Ref<Object>> _targets;
    const Formatter* _formatter = nullptr;
};

}  // namespace Korvel::Serialization
