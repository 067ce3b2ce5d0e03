#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/fields/fields.h"

namespace Korvel::Serialization {

/// How to write and read a value that a surrogate keeps in a `std::any`.
struct SurrogateFieldType {
    template <class T>
    static const SurrogateFieldType* Of() {
        static constexpr SurrogateFieldType type{
            .describe = &TypeOf<T>,
            .get = [](const std::any& value) -> const void* { return &std::any_cast<const T&>(value); },
            .emplace = [](std::any& value) -> void* { return &value.emplace<T>(); }};
        return &type;
    }

    LazyType describe;
    const void* (*get)(const std::any& value);
    void* (*emplace)(std::any& value);
};

/// Takes the place of one record type's field table in the binary format.
class ISurrogate {
public:
    /// Values by field name. An empty one is not written.
    using Values = OrderedMap<std::string, std::any>;

    virtual ~ISurrogate() = default;

    virtual void Deserialize(void* record, const Values& values) = 0;
    /// Null for a name that it doesn't know; that value is dropped.
    virtual const SurrogateFieldType* FieldType(std::string_view key) = 0;
    virtual void Serialize(const void* record, Values& values) = 0;
};

class Surrogates {
public:
    void AddSurrogate(const std::type_info& type, std::shared_ptr<ISurrogate> surrogate) {
        _surrogates[type] = std::move(surrogate);
    }
    /// Null when the type has none.
    ISurrogate* TryGetSurrogate(const std::type_info& type) const {
        const auto* found = _surrogates.empty() ? nullptr : _surrogates.Find(type);
        return found ? found->get() : nullptr;
    }

private:
    OrderedMap<std::type_index, std::shared_ptr<ISurrogate>> _surrogates;
};

/// The options of one read or write.
struct Formatter {
    Surrogates surrogates;
};

}  // namespace Korvel::Serialization
