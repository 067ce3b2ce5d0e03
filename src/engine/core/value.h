#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/core/ref.h"

namespace Korvel {

/// The one any-type, for signals, extras and scheduler data.
///
/// It holds none, a flag, a number, text, a vector, a colour, a type, or an object. An object given by pointer,
/// reference or `Ref` is held weakly; one given by `shared_ptr` is kept alive. Any other record goes in by `Box`.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    template <class T>
    requires std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, float> ||
        std::same_as<T, double>
        Value(T number) : _held(number) {}
    Value(std::string text) : _held(std::move(text)) {}
    Value(std::string_view text) : _held(std::string(text)) {}
    Value(const char* text) : _held(std::string(text)) {}
    Value(Vector2 vector) : _held(vector) {}
    Value(Vector3 vector) : _held(vector) {}
    Value(Color color) : _held(color) {}
    Value(const std::type_info& type) : _held(std::type_index(type)) {}

    template <class T>
    Value(const Ref<T>& object) : Value(object.GetLifeline()) {}
    template <class T>
    requires std::is_polymorphic_v<T> Value(T* object) : Value(Ref<T>(object)) {}
    template <std::derived_from<Object> T>
    Value(T& object) : Value(&object) {}
    template <std::derived_from<Object> T>
    Value(std::shared_ptr<T> object) : Value(Owning(std::move(object))) {}

    /// Holds a record of any type, to be read back by `Is`, `As` or `TryAs` with exactly that type.
    template <class T>
    static Value Box(T record) {
        return std::make_shared<Boxed<T>>(std::move(record));
    }

    static const Value None;

    /// True only if nothing was put in.
    bool IsEmpty() const { return _held.index() == 0; }
    /// True for none and for a destroyed object.
    bool IsNone() const;

    /// The plain value or boxed record if it is exactly a `T`, else null. Numbers are not converted.
    template <class T>
    const T* TryAs() const {
        if constexpr (Held::Has<T>) {
            return std::get_if<T>(&_held);
        } else {
            const auto* box = dynamic_cast<const Boxed<T>*>(HeldObject());
            return box ? &box->record : nullptr;
        }
    }
    template <class T>
    bool Is() const {
        return TryAs<T>() != nullptr;
    }
    /// Like `TryAs`, but anything else throws `InvalidCast`.
    template <class T>
    const T& As() const {
        if (const T* value = TryAs<T>()) return *value;
        throw InvalidCast(HeldType(), typeid(T));
    }

    /// The object as a class or interface `T`; absent for anything else.
    template <class T>
    Ref<T> AsRef() const {
        return dynamic_cast<T*>(HeldObject());
    }
    /// Like `AsRef`, but anything other than a `T` or none throws `InvalidCast`.
    template <class T>
    Ref<T> CastRef() const {
        Ref<T> object = AsRef<T>();
        if (!object && !IsNone()) throw InvalidCast(HeldType(), typeid(T));
        return object;
    }
    /// A share in an object that was given by `shared_ptr`; null for anything else.
    template <class T>
    std::shared_ptr<T> AsShared() const {
        const auto* owned = std::get_if<std::shared_ptr<Object>>(&_held);
        return owned ? std::dynamic_pointer_cast<T>(*owned) : nullptr;
    }

    /// For logs and labels; none gives "null" and an object its type's name.
    std::string ToString() const;

    /// Plain values compare by content, objects by identity.
    bool operator==(const Value& other) const;
    std::size_t Hash() const;

    // Out of line, so that the many files that pass values around need not each compile the variant's machinery.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

private:
    template <class T>
    struct Boxed final : Object {
        explicit Boxed(T value) : record(std::move(value)) {}
        T record;
    };

    template <class... Plain>
    struct Alternatives {
        using Variant = std::variant<std::monostate, Ref<Object>, std::shared_ptr<Object>, Plain...>;
        template <class T>
        static constexpr bool Has = (std::same_as<T, Plain> || ...);
    };
    using Held =
        Alternatives<bool, int, std::int64_t, float, double, std::string, Vector2, Vector3, Color, std::type_index>;

    explicit Value(const Lifeline& object);
    static Value Owning(std::shared_ptr<Object> object);

    Object* HeldObject() const;
    const std::type_info& HeldType() const;
    /// The held object's lifeline, which also tells destroyed objects apart; null for a plain value.
    const Lifeline* Identity() const;

    Held::Variant _held;
};

}  // namespace Korvel

template <>
struct std::hash<Korvel::Value> {
    std::size_t operator()(const Korvel::Value& value) const { return value.Hash(); }
};
