#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/ref.h"

// Run-time descriptions of stored types. `TypeOf<T>()` in fields.h makes them; the text reader, the cloner and the
// binary format walk them over untyped pointers, so that none of those needs to be a template.

namespace Korvel {

class TextNode;
struct TypeInfo;

/// Fetched on use, so that a type may contain itself.
using LazyType = const TypeInfo& (*)();

/// The value is the C++ type of that name.
enum class NumberType { Bool, UInt8, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float, Double };

/// The value is a `std::string`.
struct StringType {};

struct EnumType {
    struct Enumerator {
        std::string name;
        int value;
    };

    std::vector<Enumerator> enumerators;
    int (*get)(const void* value);
    void (*set)(void* value, int number);
};

/// A `std::vector` or `std::deque`.
struct ListType {
    LazyType element;
    std::size_t (*size)(const void* list);
    void (*resize)(void* list, std::size_t size);
    void* (*at)(void* list, std::size_t index);

    const void* At(const void* list, std::size_t index) const { return at(const_cast<void*>(list), index); }
};

/// An `OrderedMap`.
struct MapType {
    LazyType key;
    LazyType value;
    std::size_t (*size)(const void* map);
    void (*forEach)(const void* map, FunctionRef<void(const void* key, const void* value)> visit);
    void (*clear)(void* map);
    /// Adds a default value under the key that `fillKey` writes, and returns it; null if that key is taken.
    void* (*add)(void* map, FunctionRef<void(void* key)> fillKey);
};

/// A `std::optional` or `std::shared_ptr`: a value that may be null.
struct NullableType {
    LazyType inner;
    const void* (*get)(const void* nullable);
    /// Puts a new default value in, and returns it.
    void* (*emplace)(void* nullable);
    void (*reset)(void* nullable);
};

/// A `Ref` to an asset, a scene object or a component.
struct ReferenceType {
    const std::type_info& target;
    Object* (*get)(const void* ref);
    /// False, leaving the reference absent, when the object is of another class.
    bool (*set)(void* ref, Object* object);
};

/// Turns a pointer to a record into one to its base.
using Upcast = void* (*)(void* record);

/// Leads from a record to one of its bases, or to itself when empty.
struct BasePath {
    void* Follow(void* record) const {
        for (const Upcast step : steps) record = step(record);
        return record;
    }

    std::vector<Upcast> steps;
};

/// A member pointer, or a member function pointer, of any type.
struct ErasedMember {
    alignas(void*) std::byte bytes[2 * sizeof(void*)];
};

struct Field {
    void* In(void* record) const { return access(owner.Follow(record), member); }
    const void* In(const void* record) const { return In(const_cast<void*>(record)); }

    std::string_view name;
    LazyType type;
    void* (*access)(void* owner, const ErasedMember& member);
    ErasedMember member;
    BasePath owner;
};

/// A class with a field table.
struct RecordType {
    struct Hook {
        void (*call)(void* owner, const ErasedMember& function, const TextNode* text);
        ErasedMember function;
        BasePath owner;
    };

    const Field* Find(std::string_view name) const;
    /// Runs the `AfterRead` hooks, bases first. Every reader calls this once it has filled the fields.
    void FinishReading(void* record) const;

    /// In stored order: names with a leading underscore first, and within each group a class before its bases.
    std::vector<Field> fields;
    std::vector<Hook> afterRead;
    std::optional<Hook> textReader;
};

struct TypeInfo {
    const std::type_info& id;
    std::variant<NumberType, StringType, EnumType, ListType, MapType, NullableType, ReferenceType, RecordType> shape;
    /// Assigns a new default value; null for an abstract class or one that can't be assigned.
    void (*reset)(void* value);
};

/// Calls `visit` with the number at `value` as a reference to its own C++ type.
template <class Void, class F>
decltype(auto) VisitNumber(NumberType type, Void* value, F&& visit) {
    const auto as = [&]<class T>(T) -> decltype(auto) {
        return visit(*static_cast<std::conditional_t<std::is_const_v<Void>, const T, T>*>(value));
    };
    switch (type) {
        // NOLINTNEXTLINE(bugprone-branch-clone): the cases look alike but each visits a type of its own.
        case NumberType::Bool: return as(bool());
        case NumberType::UInt8: return as(std::uint8_t());
        case NumberType::Int16: return as(std::int16_t());
        case NumberType::UInt16: return as(std::uint16_t());
        case NumberType::Int32: return as(std::int32_t());
        case NumberType::UInt32: return as(std::uint32_t());
        case NumberType::Int64: return as(std::int64_t());
        case NumberType::UInt64: return as(std::uint64_t());
        case NumberType::Float: return as(float());
        case NumberType::Double: break;
    }
    return as(double());
}

/// Makes one visitor of several lambdas, for `std::visit`.
template <class... Lambdas>
struct Overloaded : Lambdas... {
    using Lambdas::operator()...;
};
template <class... Lambdas>
Overloaded(Lambdas...) -> Overloaded<Lambdas...>;

/// Deep-copies the stored fields of `from` into `to`, passing the target of every reference through `remap`.
void CopyStored(const TypeInfo& type, const void* from, void* to, FunctionRef<Object*(Object*)> remap);

}  // namespace Korvel
