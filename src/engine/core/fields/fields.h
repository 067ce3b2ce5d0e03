#pragma once

#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields/enum_names.h"
#include "engine/core/fields/math_fields.h"
#include "engine/core/fields/type_info.h"
#include "engine/core/ordered_map.h"

namespace Korvel {

/// The description of a stored type: a number, `std::string`, an enum class, `Ref`, a class with a field table, or a
/// `std::vector`, `std::deque`, `OrderedMap`, `std::optional` or `std::shared_ptr` of these.
template <class T>
const TypeInfo& TypeOf();

namespace Detail {

template <class Member>
ErasedMember Erase(Member member) {
    static_assert(sizeof member <= sizeof(ErasedMember));
    ErasedMember erased{};
    std::memcpy(erased.bytes, &member, sizeof member);
    return erased;
}

template <class Member>
Member Restore(const ErasedMember& erased) {
    Member member;
    std::memcpy(&member, erased.bytes, sizeof member);
    return member;
}

using ErasedAccess = void* (*)(void*, const ErasedMember&);
using ErasedCall = void (*)(void*, const ErasedMember&, const TextNode*);

/// The part of `Fields` that is the same for every class.
class RecordBuilder {
public:
    RecordBuilder();
    ~RecordBuilder();

    void AddField(std::string_view name, LazyType type, ErasedAccess access, ErasedMember member);
    void AddBase(const TypeInfo& base, Upcast upcast, bool withTextReader);
    void AddAfterRead(ErasedCall call, ErasedMember function);
    void SetTextReader(ErasedCall call, ErasedMember function);
    const TypeInfo& Finish(const std::type_info& id, void (*reset)(void*));

private:
    RecordType _own;
    RecordType _inherited;
};

template <class Derived, class Base>
void* UpcastTo(void* record) {
    return static_cast<Base*>(static_cast<Derived*>(record));
}

}  // namespace Detail

/// A class's stored fields, listed once in its `static void Describe(Fields<T>&)`.
///
/// This one table drives the binary format, the text assets and cloning. A field that isn't listed is run-time state:
/// never stored, and fresh in a clone. A class that adds no stored field to its base needs no `Describe`.
template <class T>
class Fields {
public:
    explicit Fields(Detail::RecordBuilder& builder) : _builder(builder) {}

    /// Takes over the stored fields and `AfterRead` hooks of a base class.
    template <class B>
    Fields& Base() {
        _builder.AddBase(TypeOf<B>(), &Detail::UpcastTo<T, B>, false);
        return *this;
    }

    /// `name` must be a literal. In text, a leading underscore may be left out.
    template <class Member, class Owner>
    Fields& Add(std::string_view name, Member Owner::*member) {
        const auto access = [](void* record, const ErasedMember& erased) -> void* {
            return &(static_cast<T*>(record)->*Detail::Restore<Member Owner::*>(erased));
        };
        _builder.AddField(name, &TypeOf<Member>, access, Detail::Erase(member));
        return *this;
    }

    /// Calls `method` after the fields were read or cloned, to check them or to derive state from them. Assets and
    /// components that they refer to may not be complete yet.
    template <class Method>
    Fields& AfterRead(Method method) {
        const auto call = [](void* record, const ErasedMember& erased, const TextNode*) {
            (static_cast<T*>(record)->*Detail::Restore<Method>(erased))();
        };
        _builder.AddAfterRead(call, Detail::Erase(method));
        return *this;
    }

    /// Gives the class a text form of its own. `read` may fall back on `TextNode::ReadFields`.
    Fields& ReadWith(void (*read)(T& record, const TextNode& text)) {
        const auto call = [](void* record, const ErasedMember& erased, const TextNode* text) {
            Detail::Restore<void (*)(T&, const TextNode&)>(erased)(*static_cast<T*>(record), *text);
        };
        _builder.SetTextReader(call, Detail::Erase(read));
        return *this;
    }

private:
    Detail::RecordBuilder& _builder;
};

namespace Detail {

// Descriptions are built out of line and live as long as the program.
const TypeInfo& Keep(const std::type_info& id, NumberType shape, void (*reset)(void*));
const TypeInfo& Keep(const std::type_info& id, StringType shape, void (*reset)(void*));
const TypeInfo& Keep(const std::type_info& id, const EnumType& shape, void (*reset)(void*));
const TypeInfo& Keep(const std::type_info& id, const ListType& shape, void (*reset)(void*));
const TypeInfo& Keep(const std::type_info& id, const MapType& shape, void (*reset)(void*));
const TypeInfo& Keep(const std::type_info& id, const NullableType& shape, void (*reset)(void*));
const TypeInfo& Keep(const std::type_info& id, const ReferenceType& shape, void (*reset)(void*));

template <class T>
T& At(const void* value) {
    return *static_cast<T*>(const_cast<void*>(value));
}

template <class T>
constexpr auto ResetOf() -> void (*)(void*) {
    if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
        return [](void* value) { At<T>(value) = T(); };
    } else {
        return nullptr;
    }
}

constexpr NumberType ShapeOf(bool*) {
    return NumberType::Bool;
}
constexpr NumberType ShapeOf(std::uint8_t*) {
    return NumberType::UInt8;
}
constexpr NumberType ShapeOf(std::int16_t*) {
    return NumberType::Int16;
}
constexpr NumberType ShapeOf(std::uint16_t*) {
    return NumberType::UInt16;
}
constexpr NumberType ShapeOf(std::int32_t*) {
    return NumberType::Int32;
}
constexpr NumberType ShapeOf(std::uint32_t*) {
    return NumberType::UInt32;
}
constexpr NumberType ShapeOf(std::int64_t*) {
    return NumberType::Int64;
}
constexpr NumberType ShapeOf(std::uint64_t*) {
    return NumberType::UInt64;
}
constexpr NumberType ShapeOf(float*) {
    return NumberType::Float;
}
constexpr NumberType ShapeOf(double*) {
    return NumberType::Double;
}
constexpr StringType ShapeOf(std::string*) {
    return {};
}

template <class E>
requires std::is_enum_v<E> EnumType ShapeOf(E*) {
    return {.enumerators = EnumeratorsOf<E>(),
            .get = [](const void* value) { return static_cast<int>(At<E>(value)); },
            .set = [](void* value, int number) { At<E>(value) = static_cast<E>(number); }};
}

template <class List>
ListType ListShape() {
    static_assert(!std::same_as<List, std::vector<bool>>, "Store flags in a std::deque<bool>.");
    return {.element = &TypeOf<typename List::value_type>,
            .size = [](const void* list) { return At<List>(list).size(); },
            .resize = [](void* list, std::size_t size) { At<List>(list).resize(size); },
            .at = [](void* list, std::size_t index) -> void* { return &At<List>(list)[index]; }};
}
template <class T>
ListType ShapeOf(std::vector<T>*) {
    return ListShape<std::vector<T>>();
}
template <class T>
ListType ShapeOf(std::deque<T>*) {
    return ListShape<std::deque<T>>();
}

template <class Key, class T>
MapType ShapeOf(OrderedMap<Key, T>*) {
    using Map = OrderedMap<Key, T>;
    const auto forEach = [](const void* map, FunctionRef<void(const void*, const void*)> visit) {
        for (const auto& [key, value] : At<Map>(map)) visit(&key, &value);
    };
    const auto add = [](void* map, FunctionRef<void(void*)> fillKey) -> void* {
        Key key{};
        fillKey(&key);
        return At<Map>(map).Contains(key) ? nullptr : &At<Map>(map)[key];
    };
    return {.key = &TypeOf<Key>,
            .value = &TypeOf<T>,
            .size = [](const void* map) { return At<Map>(map).size(); },
            .forEach = forEach,
            .clear = [](void* map) { At<Map>(map).Clear(); },
            .add = add};
}

template <class Nullable, class T>
NullableType NullableShape(void* (*emplace)(void*)) {
    return {
        .inner = &TypeOf<T>,
        .get = [](const void* value) -> const void* { return At<Nullable>(value) ? &*At<Nullable>(value) : nullptr; },
        .emplace = emplace,
        .reset = [](void* value) { At<Nullable>(value).reset(); }};
}
template <class T>
NullableType ShapeOf(std::optional<T>*) {
    using Optional = std::optional<T>;
    return NullableShape<Optional, T>([](void* value) -> void* { return &At<Optional>(value).emplace(T()); });
}
template <class T>
NullableType ShapeOf(std::shared_ptr<T>*) {
    using Shared = std::shared_ptr<T>;
    return NullableShape<Shared, T>(
        [](void* value) -> void* { return (At<Shared>(value) = std::make_shared<T>()).get(); });
}

template <class T>
ReferenceType ShapeOf(Ref<T>*) {
    const auto set = [](void* ref, Object* object) {
        T* target = dynamic_cast<T*>(object);
        At<Ref<T>>(ref) = target;
        return target || !object;
    };
    return {
        .target = typeid(T), .get = [](const void* ref) { return At<Ref<T>>(ref).GetLifeline().Target(); }, .set = set};
}

template <class Described>
Described* DescribedClass(void (*)(Fields<Described>&));

/// Fills the table from the class's own `Describe`, from a free one beside it, or from its nearest base's.
template <class T>
const TypeInfo& DescribeRecord() {
    RecordBuilder builder;
    Fields<T> fields(builder);
    if constexpr (requires { T::Describe(fields); }) {
        T::Describe(fields);
    } else if constexpr (requires { Describe(fields); }) {
        Describe(fields);
    } else {
        static_assert(
            requires { DescribedClass(&T::Describe); }, "A stored class needs a public static Describe.");
        using Base = std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>;
        builder.AddBase(TypeOf<Base>(), &UpcastTo<T, Base>, true);
    }
    return builder.Finish(typeid(T), ResetOf<T>());
}

template <class T>
const TypeInfo& DescribeType() {
    if constexpr (
        !requires { &T::Describe; } && requires(T * type) { Detail::ShapeOf(type); }) {
        return Keep(typeid(T), Detail::ShapeOf(static_cast<T*>(nullptr)), ResetOf<T>());
    } else {
        return DescribeRecord<T>();
    }
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = Detail::DescribeType<T>();
    return type;
}

/// The name of an enumerator; its number if it has none.
std::string EnumName(const TypeInfo& enumeration, int value);
template <class E>
std::string EnumName(E value) {
    return EnumName(TypeOf<E>(), static_cast<int>(value));
}

/// A new value with deep copies of the stored fields of `original`.
template <class T>
T CloneStored(const T& original) {
    T copy{};
    CopyStored(TypeOf<T>(), &original, &copy, [](Object* target) { return target; });
    return copy;
}

}  // namespace Korvel
