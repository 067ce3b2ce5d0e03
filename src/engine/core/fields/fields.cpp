/*
 * Assembles the type descriptions that the header's templates ask for and keeps them until the
 * program ends. For a record, RecordBuilder gathers the class's own parts and its bases' parts in
 * two tables, which Finish merges and moves into storage, so a builder serves for one description.
 * Other shapes arrive complete and go straight to Store.
 */
#include "engine/core/fields/fields.h"

#include <algorithm>

namespace Korvel {
namespace Detail {
namespace {

template <class Shape>
const TypeInfo& Store(const std::type_info& id, Shape shape, void (*reset)(void*)) {
    // A deque leaves its elements in place when it grows at the end, so the references that TypeOf
    // holds in statics stay valid.
    static std::deque<TypeInfo> types;
    return types.emplace_back(TypeInfo{id, std::move(shape), reset});
}

/// A base's field or hook, as reached from the derived class.
template <class Part>
Part Inherited(Part part, Upcast upcast) {
    // The new cast must come first: if C derives from B and B from A, a field of A already holds
    // the step B to A and now gets C to B ahead of it.
    part.owner.steps.insert(part.owner.steps.begin(), upcast);
    return part;
}

}  // namespace

RecordBuilder::RecordBuilder() = default;
RecordBuilder::~RecordBuilder() = default;

void RecordBuilder::AddField(std::string_view name, LazyType type, ErasedAccess access, ErasedMember member) {
    _own.fields.push_back({name, type, access, member});
}

void RecordBuilder::AddBase(const TypeInfo& base, Upcast upcast, bool withTextReader) {
    const auto& record = std::get<RecordType>(base.shape);
    for (const Field& field : record.fields) _inherited.fields.push_back(Inherited(field, upcast));
    for (const RecordType::Hook& hook : record.afterRead) _inherited.afterRead.push_back(Inherited(hook, upcast));
    // Only a class without a Describe of its own takes over the reader; with Base() the derived
    // fields would be unknown to it.
    if (withTextReader && record.textReader) _own.textReader = Inherited(*record.textReader, upcast);
}

void RecordBuilder::AddAfterRead(ErasedCall call, ErasedMember function) {
    _own.afterRead.push_back({call, function});
}

void RecordBuilder::SetTextReader(ErasedCall call, ErasedMember function) {
    _own.textReader = {call, function};
}

const TypeInfo& RecordBuilder::Finish(const std::type_info& id, void (*reset)(void*)) {
    _own.fields.insert(_own.fields.end(), _inherited.fields.begin(), _inherited.fields.end());
    // Field order decides which element of a text array fills which field. Own {a, _b} and
    // inherited {_c, d} end up as _b, _c, a, d.
    std::ranges::stable_partition(_own.fields, [](const Field& field) { return field.name.starts_with('_'); });
    // Base hooks are placed ahead of the class's own.
    _own.afterRead.insert(_own.afterRead.begin(), _inherited.afterRead.begin(), _inherited.afterRead.end());
    return Store(id, std::move(_own), reset);
}

const TypeInfo& Keep(const std::type_info& id, NumberType shape, void (*reset)(void*)) {
    return Store(id, shape, reset);
}

const TypeInfo& Keep(const std::type_info& id, StringType shape, void (*reset)(void*)) {
    return Store(id, shape, reset);
}

const TypeInfo& Keep(const std::type_info& id, const EnumType& shape, void (*reset)(void*)) {
    return Store(id, shape, reset);
}

const TypeInfo& Keep(const std::type_info& id, const ListType& shape, void (*reset)(void*)) {
    return Store(id, shape, reset);
}

const TypeInfo& Keep(const std::type_info& id, const MapType& shape, void (*reset)(void*)) {
    return Store(id, shape, reset);
}

const TypeInfo& Keep(const std::type_info& id, const NullableType& shape, void (*reset)(void*)) {
    return Store(id, shape, reset);
}

const TypeInfo& Keep(const std::type_info& id, const ReferenceType& shape, void (*reset)(void*)) {
    return Store(id, shape, reset);
}

}  // namespace Detail

std::string EnumName(const TypeInfo& enumeration, int value) {
    const auto& enumerators = std::get<EnumType>(enumeration.shape).enumerators;
    const auto found = std::ranges::find(enumerators, value, &EnumType::Enumerator::value);
    return found == enumerators.end() ? std::to_string(value) : found->name;
}

}  // namespace Korvel
