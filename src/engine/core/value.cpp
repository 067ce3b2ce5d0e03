/*
 * Stores plain values and objects in one variant and gives them common rules for equality, hashing
 * and text. `Identity` hides whether an object is held weakly or shared, and the object checks,
 * comparison and hash build on it. An object that dies while held weakly leaves its lifeline
 * behind, so the value reads as none but is not empty.
 */
#include "engine/core/value.h"

#include <fmt/format.h>

namespace Korvel {

const Value Value::None;

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

Value::Value(const Lifeline& object) {
    // An object that is already gone leaves the variant at `monostate`, so `IsEmpty` is true as
    // well as `IsNone`.
    if (object.Target()) _held = Ref<Object>(object.Target());
}

Value Value::Owning(std::shared_ptr<Object> object) {
    Value value;
    // A null pointer must not go in, because `Identity` dereferences the stored one without a
    // check.
    if (object) value._held = std::move(object);
    return value;
}

bool Value::IsNone() const {
    return std::holds_alternative<std::monostate>(_held) || (Identity() && !HeldObject());
}

std::string Value::ToString() const {
    if (IsNone()) return "null";
    // Flags need their own case, since the arithmetic branch below would write them in lower case.
    if (const auto* flag = TryAs<bool>()) return *flag ? "True" : "False";
    if (const auto* v = TryAs<Vector2>()) return fmt::format("({}, {})", v->x, v->y);
    if (const auto* v = TryAs<Vector3>()) return fmt::format("({}, {}, {})", v->x, v->y, v->z);
    if (const auto* c = TryAs<Color>()) return fmt::format("RGBA({}, {}, {}, {})", c->r, c->g, c->b, c->a);
    return std::visit(
        [this]<class T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
                return fmt::to_string(held);
            } else {
                return TypeName(HeldType());
            }
        },
        _held);
}

bool Value::operator==(const Value& other) const {
    // A weak and an owning value of the same object are equal here, though they are different
    // alternatives of the variant.
    if (Identity() && other.Identity()) return *Identity() == *other.Identity();
    // The variant compares alternatives first, so int 1 and float 1 differ.
    return _held == other._held;
}

std::size_t Value::Hash() const {
    // Uses the lifeline, as equality does, so the hash stays put when the object dies.
    if (const Lifeline* identity = Identity()) return identity->Id();
    return std::visit(
        [this]<class T>(const T& held) {
            if constexpr (std::is_default_constructible_v<std::hash<T>>) {
                return std::hash<T>()(held);
            } else {
                // Equal values still hash alike, but all values of such a type collide.
                return _held.index();
            }
        },
        _held);
}

Object* Value::HeldObject() const {
    const Lifeline* identity = Identity();
    return identity ? identity->Target() : nullptr;
}

const std::type_info& Value::HeldType() const {
    if (const Object* object = HeldObject()) return typeid(*object);
    if (IsNone()) return typeid(void);
    return std::visit([](const auto& held) -> const std::type_info& { return typeid(held); }, _held);
}

const Lifeline* Value::Identity() const {
    if (const auto* weak = std::get_if<Ref<Object>>(&_held)) return &weak->GetLifeline();
    if (const auto* owned = std::get_if<std::shared_ptr<Object>>(&_held)) return &(*owned)->GetLifeline();
    return nullptr;
}

}  // namespace Korvel
