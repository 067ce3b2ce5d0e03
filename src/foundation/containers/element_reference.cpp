/*
 * Registers how a reference is read from its text form.
 */
#include "foundation/containers/element_reference.h"

#include "engine/core/fields/text_node.h"

namespace Korvel {

void ElementReference::Describe(Fields<ElementReference>& fields) {
    fields.Add("id", &ElementReference::id).ReadWith([](ElementReference& reference, const TextNode& text) {
        // A default reference holds 0, so null text has to set `None` explicitly.
        reference.id = text.IsNull() ? None : text.Id();
    });
}

}  // namespace Korvel
