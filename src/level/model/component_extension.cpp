/*
 * Starts the listed extensions from first to last, all with the same arguments.
 */
#include "level/model/component_extension.h"

namespace Korvel::Core::Components {

void ComponentExtensionGroup::Describe(Fields<ComponentExtensionGroup>& fields) {
    fields.Add("componentExtensions", &ComponentExtensionGroup::componentExtensions);
}

void ComponentExtensionGroup::Start(const InitArgs& args) {
    // The size is read again on each pass, so an extension appended during a start is started too.
    for (std::size_t i = 0; i < componentExtensions.size(); ++i) componentExtensions[i]->Start(args);
}

}  // namespace Korvel::Core::Components
