/*
 * Encodes a value by walking its type description, appending bytes to one buffer and engine
 * objects to a side table. `Write` clears both and starts the recursion in `WriteValue`, which
 * chooses the encoding by the type's shape; `PostSerialize` hands out the result and clears them
 * again. The two calls share these members, so no other write may come between them.
 */
#include "level/serialization/binary_serializer.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "engine/core/world.h"

namespace Korvel::Serialization {
namespace {

// Size and realness choose the code; signedness is dropped. An unsigned 32-bit 4294967295 goes out
// as `Int32` with all bits set, and reading it into the same type restores it. Casting bits
// instead of values leaves the patterns of floats untouched.
template <class T>
void WriteNumber(ByteWriter& out, T number) {
    constexpr bool isReal = std::floating_point<T>;
    if constexpr (sizeof(T) == 1) {
        out.WriteCode(Code::Byte);
        out.WriteBits(static_cast<std::uint8_t>(number));
    } else if constexpr (sizeof(T) == 2) {
        out.WriteCode(Code::Int16);
        out.WriteBits(std::bit_cast<std::uint16_t>(number));
    } else if constexpr (sizeof(T) == 4) {
        out.WriteCode(isReal ? Code::Single : Code::Int32);
        out.WriteBits(std::bit_cast<std::uint32_t>(number));
    } else {
        out.WriteCode(isReal ? Code::Double : Code::Int64);
        out.WriteBits(std::bit_cast<std::uint64_t>(number));
    }
}

}  // namespace

BinarySerializer& BinarySerializer::Instance() {
    return World::Get<BinarySerializer>();
}

void BinarySerializer::DestroyInstance() {
    Instance() = BinarySerializer();
}

BinaryObjectData BinarySerializer::Serialize(const TypeInfo& type, const void* value, const Formatter& formatter) {
    Write(type, value, formatter);
    return PostSerialize();
}

void BinarySerializer::Write(const TypeInfo& type, const void* value, const Formatter& formatter) {
    Reset();
    WriteValue(type, value, formatter);
}

BinaryObjectData BinarySerializer::PostSerialize() {
    // Copies the buffer instead of moving it out, so that its capacity remains for the next write.
    BinaryObjectData result{.data = _out.Written(), .targets = _objects};
    Reset();
    return result;
}

void BinarySerializer::Reset() {
    _out.Clear();
    _objects.clear();
}

void BinarySerializer::WriteValue(const TypeInfo& type, const void* value, const Formatter& formatter) {
    // Also ends a nullable whose `get` returns null. One that holds a value adds nothing of its
    // own: an optional 32-bit 5 is written as code 3, then 5 0 0 0, just like a plain integer.
    if (!value) return _out.WriteCode(Code::Null);
    const Overloaded write{
        [&](NumberType number) { VisitNumber(number, value, [&](auto typed) { WriteNumber(_out, typed); }); },
        [&](StringType) {
            _out.WriteCode(Code::String);
            _out.WriteString(*static_cast<const std::string*>(value));
        },
        [&](const EnumType& enumeration) { WriteNumber<std::int32_t>(_out, enumeration.get(value)); },
        [&](const ListType& list) { WriteList(list, value, formatter); },
        [&](const MapType& map) { WriteMap(map, value, formatter); },
        [&](const NullableType& nullable) { WriteValue(nullable.inner(), nullable.get(value), formatter); },
        [&](const ReferenceType& reference) { WriteReference(reference.get(value)); },
        [&](const RecordType& record) {
            ISurrogate* surrogate = formatter.surrogates.TryGetSurrogate(type.id);
            surrogate ? WriteBySurrogate(*surrogate, value) : WriteRecord(record, value, formatter);
        },
    };
    std::visit(write, type.shape);
}

void BinarySerializer::WriteList(const ListType& type, const void* list, const Formatter& formatter) {
    const auto nested = Descend();
    const std::size_t size = type.size(list);
    _out.WriteCode(Code::Array);
    _out.WriteCount(size);
    // Each element carries its own code, so a reader can skip it without knowing the type. The
    // 16-bit integers 1 and 2 give 15 2, then 2 1 0, then 2 2 0.
    for (std::size_t i = 0; i < size; ++i) WriteValue(type.element(), type.At(list, i), formatter);
}

void BinarySerializer::WriteMap(const MapType& type, const void* map, const Formatter& formatter) {
    const auto nested = Descend();
    _out.WriteCode(Code::Dictionary);
    // Written ahead of the entries, so `forEach` must visit exactly `size` of them.
    _out.WriteCount(type.size(map));
    type.forEach(map, [&](const void* key, const void* value) {
        WriteValue(type.key(), key, formatter);
        WriteValue(type.value(), value, formatter);
    });
}

void BinarySerializer::WriteReference(Object* target) {
    if (!target) return _out.WriteCode(Code::Null);
    _out.WriteCode(Code::EngineObject);
    // The size before the append is the new entry's index, so these two lines can't be swapped.
    // Objects aren't merged: one that is met twice takes two entries.
    _out.WriteCount(_objects.size());
    _objects.emplace_back(target);
}

void BinarySerializer::WriteRecord(const RecordType& type, const void* record, const Formatter& formatter) {
    const auto nested = Descend();
    _out.WriteCode(Code::Object);
    // Null fields are counted too, because each is still written, as a name and a `Null` code.
    _out.WriteCount(type.fields.size());
    for (const Field& field : type.fields) {
        _out.WriteString(field.name);
        WriteValue(field.type(), field.In(record), formatter);
    }
}

void BinarySerializer::WriteBySurrogate(ISurrogate& surrogate, const void* record) {
    const auto nested = Descend();
    ISurrogate::Values values;
    surrogate.Serialize(record, values);
    _out.WriteCode(Code::Object);
    // Must apply the same test as the loop below: with three values, one of them empty, the count
    // is 2. A mismatch would make the reader misjudge where the object ends.
    _out.WriteCount(std::ranges::count_if(values, [](const auto& entry) { return entry.second.has_value(); }));
    for (const auto& [name, value] : values) {
        if (!value.has_value()) continue;
        const SurrogateFieldType* type = surrogate.FieldType(name);
        // An untyped value can't be encoded, so the write fails here, whereas the reader skips a
        // name that has no type.
        if (!type) throw SerializationError(fmt::format("The surrogate gives no type for its field \"{}\".", name));
        _out.WriteString(name);
        WriteValue(type->describe(), type->get(value), Formatter());
    }
}

}  // namespace Korvel::Serialization
