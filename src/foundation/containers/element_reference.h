#pragma once

#include <functional>
#include <typeinfo>

#include "engine/core/fields/fields.h"

namespace Korvel {

/// The key of an element of an `AutoIndexedMap`. In text it is the key, or a name that the enclosing asset knows.
struct ElementReference {
    static void Describe(Fields<ElementReference>& fields);

    /// What the users of a reference take for "no element".
    static constexpr int None = -1;

    constexpr ElementReference(int key = 0) : id(key) {}
    constexpr operator int() const { return id; }

    int id;
};

/// Tells authoring tools which kind of map a reference points into; it has no effect at run time.
struct ElementReferenceAttribute {
    const std::type_info& elementType;
};

}  // namespace Korvel

/// Lets references key a map, as they do in content.
template <>
struct std::hash<Korvel::ElementReference> {
    std::size_t operator()(Korvel::ElementReference reference) const noexcept { return std::hash<int>()(reference.id); }
};
