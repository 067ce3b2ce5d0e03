/*
 * Decodes one tagged value into memory described by a `TypeInfo`. Both entry points go through
 * `Run`, which lends the data to the members and takes it back afterwards, also on a throw.
 * `ReadValue` reads a code and checks it against the wanted type; then `ReadPayload` recurses into
 * the value, or `SkipPayload` steps over it, so that the reader stands at the next value either
 * way.
 */
#include "level/serialization/binary_deserializer.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/world.h"

namespace Korvel::Serialization {
namespace {

// Relies on the number codes being contiguous, from `Byte` = 1 to `Double` = 6. `Null` = 0 falls
// just outside.
bool IsNumber(Code code) {
    return code >= Code::Byte && code <= Code::Double;
}

/// A stored number in its own kind. Floats are never widened on the way to a float, which would quiet a signalling
/// NaN: the progress keeps integers in those bit patterns.
using Number = std::variant<std::int64_t, float, double>;

// Call this with a number code only: the default branch takes eight bytes for whatever else comes.
Number ReadNumber(ByteReader& in, Code code) {
    switch (code) {
        case Code::Byte: return std::int64_t{in.ReadByte()};
        case Code::Int16: return std::int64_t{in.ReadInt16()};
        case Code::Int32: return std::int64_t{in.ReadInt32()};
        case Code::Int64: return in.ReadInt64();
        case Code::Single: return in.ReadSingle();
        default: return in.ReadDouble();
    }
}

// Truncates towards zero, so -2.7 gives -2. The limits are tested first because casting an
// out-of-range real to an integer is undefined; NaN fails both comparisons and is caught by the
// last line.
std::int64_t IntegerView(const Number& number) {
    if (const auto* whole = std::get_if<std::int64_t>(&number)) return *whole;
    const double real = std::visit([](auto stored) { return static_cast<double>(stored); }, number);
    if (real >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
    if (real <= -0x1p63) return std::numeric_limits<std::int64_t>::min();
    return std::isnan(real) ? 0 : static_cast<std::int64_t>(real);
}

template <class T>
void Assign(T& target, const Number& number) {
    if constexpr (std::same_as<T, bool>) {
        target = static_cast<std::uint8_t>(IntegerView(number)) != 0;
    } else if constexpr (std::integral<T>) {
        // Narrowing keeps the low bits: 300 read into an unsigned byte gives 44. It also restores
        // signedness, which isn't stored: -1 in a signed byte is written as 255 and becomes -1
        // again here.
        target = static_cast<T>(IntegerView(number));
    } else if (const T* exact = std::get_if<T>(&number)) {
        target = *exact;
    } else {
        // Reached when the stored kind differs from the target's. Precision may be lost: the
        // integer 16777217 becomes 16777216 in a float.
        target = static_cast<T>(std::visit([](auto stored) { return static_cast<double>(stored); }, number));
    }
}

/// Whether a value stored with `code` can become a `type`.
bool Fits(Code code, const TypeInfo& type) {
    // `Null` fits nothing, which is how a stored null ends up as the default. A nullable is judged
    // by its inner type, since the bytes have no mark for the wrapper.
    const Overloaded fits{
        [&](NumberType) { return IsNumber(code); },
        [&](const EnumType&) { return IsNumber(code); },
        [&](StringType) { return code == Code::String; },
        [&](const ListType&) { return code == Code::Array; },
        [&](const MapType&) { return code == Code::Dictionary; },
        [&](const NullableType& nullable) { return Fits(code, nullable.inner()); },
        [&](const ReferenceType&) { return code == Code::EngineObject; },
        [&](const RecordType&) { return code == Code::Object; },
    };
    return std::visit(fits, type.shape);
}

bool DefaultIsNull(const TypeInfo& type) {
    return std::holds_alternative<StringType>(type.shape) || std::holds_alternative<NullableType>(type.shape) ||
           std::holds_alternative<ReferenceType>(type.shape);
}

void ResetToDefault(const TypeInfo& type, void* value) {
    if (type.reset) type.reset(value);
}

}  // namespace

BinaryDeserializer& BinaryDeserializer::Instance() {
    return World::Get<BinaryDeserializer>();
}

// Assigns over the shared object instead of removing it, so references got from `Instance` still
// refer to it.
void BinaryDeserializer::DestroyInstance() {
    Instance() = BinaryDeserializer();
}

void BinaryDeserializer::Deserialize(const BinaryObjectData& data, const TypeInfo& type, void* value,
                                     const Formatter& formatter) {
    Run(data, formatter, [&] { ReadValue(type, value); });
}

void BinaryDeserializer::DeserializeTo(const BinaryObjectData& data, const TypeInfo& type, void* target,
                                       const Formatter& formatter) {
    Run(data, formatter, [&] {
        // Read as a plain byte, so an unknown code gets this message too. Going round `ReadValue`
        // also avoids its reset, which would wipe the fields that the target is to keep.
        if (Code{_in.ReadByte()} != Code::Object) {
            throw SerializationError(
                "Specified data is not an object. DeserializeTo method only works when data is an object.");
        }
        ReadFields(type, target);
    });
}

// The bytes, the side table and the formatter are borrowed from the caller, so no pointer to them
// may outlast the read. `Position` is back at 0 afterwards.
void BinaryDeserializer::Reset() {
    _in = {};
    _targets = {};
    _formatter = nullptr;
}

void BinaryDeserializer::Run(const BinaryObjectData& data, const Formatter& formatter, FunctionRef<void()> read) {
    _in = ByteReader(data.data);
    _targets = data.targets;
    _formatter = &formatter;
    // Nothing is rolled back: what was stored in the target before a failure stays there.
    try {
        read();
    } catch (...) {
        Reset();
        throw;
    }
    Reset();
}

bool BinaryDeserializer::ReadValue(const TypeInfo& type, void* value) {
    const Code code = _in.ReadCode();
    const bool fits = Fits(code, type);
    // The reset comes before the payload, so that a value that doesn't fit, or a record field that
    // the bytes don't name, doesn't keep old contents.
    ResetToDefault(type, value);
    fits ? ReadPayload(code, type, value) : SkipPayload(code);
    return fits;
}

// The code has been consumed already and must have passed `Fits`. For a nullable, the inner value
// is created first and then read with that same code.
void BinaryDeserializer::ReadPayload(Code code, const TypeInfo& type, void* value) {
    const Overloaded read{
        [&](NumberType number) { VisitNumber(number, value, [&](auto& to) { Assign(to, ReadNumber(_in, code)); }); },
        [&](const EnumType& names) { names.set(value, static_cast<int>(IntegerView(ReadNumber(_in, code)))); },
        [&](StringType) { *static_cast<std::string*>(value) = _in.ReadString(); },
        [&](const ListType& list) { ReadList(list, value); },
        [&](const MapType& map) { ReadMap(map, value); },
        [&](const NullableType& nullable) { ReadPayload(code, nullable.inner(), nullable.emplace(value)); },
        [&](const ReferenceType& reference) { reference.set(value, ReadReference()); },
        [&](const RecordType&) { ReadFields(type, value); },
    };
    std::visit(read, type.shape);
}

void BinaryDeserializer::ReadList(const ListType& type, void* list) {
    const auto nested = Descend();
    const std::size_t count = _in.ReadCount();
    type.resize(list, count);
    // An element that doesn't fit still takes its slot: 1, "a", 3 read as integers gives 1, the
    // default, 3.
    for (std::size_t i = 0; i < count; ++i) ReadValue(type.element(), type.at(list, i));
}

void BinaryDeserializer::ReadMap(const MapType& type, void* map) {
    const auto nested = Descend();
    const auto readKey = [&](void* key) {
        // A key of the wrong kind passes as the default if that is an ordinary value, such as a
        // number. For strings, nullables and references the default counts as null, and the read
        // fails.
        if (!ReadValue(type.key(), key) && DefaultIsNull(type.key())) {
            throw SerializationError("A dictionary key is null.");
        }
    };
    for (std::size_t left = _in.ReadCount(); left > 0; --left) {
        // The key precedes its value in the bytes, so `add` has to run `readKey` before the value
        // is read into the slot it returns.
        void* value = type.add(map, readKey);
        if (!value) throw SerializationError("A dictionary key appears twice.");
        ReadValue(type.value(), value);
    }
}

Object* BinaryDeserializer::ReadReference() {
    // Not `ReadCount`, which would reject an index greater than the number of bytes left. The raw
    // integer may be negative, hence both tests: with two targets, only 0 and 1 pass.
    const std::int32_t index = _in.Read7BitEncodedInt();
    if (index < 0 || std::cmp_greater_equal(index, _targets.size())) {
        throw SerializationError(fmt::format("Engine object {} is not in the side table.", index));
    }
    return _targets[index].Get();
}

void BinaryDeserializer::ReadFields(const TypeInfo& type, void* record) {
    const auto nested = Descend();
    // Looked up for each record, nested or outermost. A surrogate replaces the field table
    // altogether, so `FinishReading` below isn't called for its records.
    if (ISurrogate* surrogate = _formatter->surrogates.TryGetSurrogate(type.id)) {
        return ReadBySurrogate(*surrogate, record);
    }
    const auto& table = std::get<RecordType>(type.shape);
    for (std::size_t left = _in.ReadCount(); left > 0; --left) {
        // Matching by name lets stored fields come in any order. The name is only a view into the
        // bytes, used before the next read.
        if (const Field* field = table.Find(_in.ReadString())) {
            ReadValue(field->type(), field->In(record));
        } else {
            SkipValue();
        }
    }
    table.FinishReading(record);
}

void BinaryDeserializer::ReadBySurrogate(ISurrogate& surrogate, void* record) {
    ISurrogate::Values values;
    for (std::size_t left = _in.ReadCount(); left > 0; --left) {
        const std::string name(_in.ReadString());
        if (const SurrogateFieldType* type = surrogate.FieldType(name)) {
            // Creates the value inside the `std::any`, then fills it in place. A stored null
            // leaves a default here, while a field missing from the bytes has no entry at all.
            ReadValue(type->describe(), type->emplace(values[name]));
        } else {
            SkipValue();
        }
    }
    surrogate.Deserialize(record, values);
}

void BinaryDeserializer::SkipPayload(Code code) {
    switch (code) {
        case Code::Null: break;
        case Code::String: _in.ReadString(); break;
        // The index is passed over without a check against the side table.
        case Code::EngineObject: _in.Read7BitEncodedInt(); break;
        case Code::Array:
        case Code::Object:
        case Code::Dictionary: SkipEntries(code); break;
        // Only number codes get here, as `ReadCode` has thrown on unknown ones.
        default: ReadNumber(_in, code);
    }
}

// Counts towards the nesting limit like a real read, so skipped data can't recurse without bound.
// An array entry is one value and a dictionary entry two; an object's entry starts with a bare
// name, which has no code and so needs `ReadString`.
void BinaryDeserializer::SkipEntries(Code container) {
    const auto nested = Descend();
    for (std::size_t left = _in.ReadCount(); left > 0; --left) {
        if (container == Code::Object) _in.ReadString();
        if (container == Code::Dictionary) SkipValue();
        SkipValue();
    }
}

}  // namespace Korvel::Serialization
