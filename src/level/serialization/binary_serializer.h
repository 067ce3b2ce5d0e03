#pragma once

#include "level/serialization/binary_serialization_base.h"
#include "level/serialization/byte_writer.h"

namespace Korvel::Serialization {

/// Encodes any stored type by walking its description. One value at a time: a surrogate must not start another.
class BinarySerializer : public BinarySerializationBase {
public:
    /// The world's shared serializer, whose buffer is reused.
    static BinarySerializer& Instance();
    static void DestroyInstance();

    template <class T>
    BinaryObjectData Serialize(const T& value, const Formatter& formatter = {}) {
        return Serialize(TypeOf<T>(), &value, formatter);
    }
    BinaryObjectData Serialize(const TypeInfo& type, const void* value, const Formatter& formatter = {});

    /// The two halves of `Serialize`. `Write` starts afresh, whatever an earlier failure left behind.
    void Write(const TypeInfo& type, const void* value, const Formatter& formatter = {});
    BinaryObjectData PostSerialize();

private:
    void Reset();

    void WriteValue(const TypeInfo& type, const void* value, const Formatter& formatter);
    void WriteList(const ListType& type, const void* list, const Formatter& formatter);
    void WriteMap(const MapType& type, const void* map, const Formatter& formatter);
    void WriteReference(Object* target);
    void WriteRecord(const RecordType& type, const void* record, const Formatter& formatter);
    void WriteBySurrogate(ISurrogate& surrogate, const void* record);

    ByteWriter _out;
    std::vector<Ref<Object>> _objects;
};

}  // namespace Korvel::Serialization
