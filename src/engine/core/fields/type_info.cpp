/*
 * Walks type descriptions over untyped pointers to deep-copy stored values, and gives field tables
 * their lookup by name and their hooks after reading. A copy recurses from records into fields and
 * from containers into elements, so both pointers must be to values of the described type.
 */
#include "engine/core/fields/type_info.h"

#include <algorithm>

namespace Korvel {

const Field* RecordType::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

// `Follow` first shifts the pointer to the base that declared the hook; these hooks get no text,
// hence the null.
void RecordType::FinishReading(void* record) const {
    for (const Hook& hook : afterRead) hook.call(hook.owner.Follow(record), hook.function, nullptr);
}

void CopyStored(const TypeInfo& type, const void* from, void* to, FunctionRef<Object*(Object*)> remap) {
    const Overloaded copy{
        [&](NumberType number) {
            VisitNumber(number, to, [&]<class T>(T& value) { value = *static_cast<const T*>(from); });
        },
        [&](StringType) { *static_cast<std::string*>(to) = *static_cast<const std::string*>(from); },
        [&](const EnumType& enumeration) { enumeration.set(to, enumeration.get(from)); },
        [&](const ListType& list) {
            const std::size_t size = list.size(from);
            // Resized before any element's address is taken, since resizing may move them.
            list.resize(to, size);
            for (std::size_t i = 0; i < size; ++i) CopyStored(list.element(), list.At(from, i), list.at(to, i), remap);
        },
        [&](const MapType& map) {
            map.clear(to);
            map.forEach(from, [&](const void* key, const void* value) {
                // If `remap` makes two keys equal, `add` returns null for the second and the first
                // one's value stays.
                void* added = map.add(to, [&](void* newKey) { CopyStored(map.key(), key, newKey, remap); });
                if (added) CopyStored(map.value(), value, added, remap);
            });
        },
        [&](const NullableType& nullable) {
            if (const void* inner = nullable.get(from)) {
                // A fresh value is put in, so a copied `std::shared_ptr` doesn't share its target
                // with the source.
                CopyStored(nullable.inner(), inner, nullable.emplace(to), remap);
            } else {
                nullable.reset(to);
            }
        },
        [&](const ReferenceType& reference) {
            Object* target = reference.get(from);
            reference.set(to, target ? remap(target) : nullptr);
        },
        [&](const RecordType& record) {
            for (const Field& field : record.fields) CopyStored(field.type(), field.In(from), field.In(to), remap);
            // Runs after the fields are copied, so nested records have finished before the one
            // that holds them.
            record.FinishReading(to);
        },
    };
    std::visit(copy, type.shape);
}

}  // namespace Korvel
