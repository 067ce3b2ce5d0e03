/*
 * Makes a changed copy or a short text of a flow step; the text leaves out the data, delay and
 * `immediate`.
 */
#include "frame/flow/flow_action.h"

#include <fmt/format.h>

#include "engine/core/fields/fields.h"

namespace Korvel::HyperCasualSetup::UI {

FlowAction FlowAction::Immediately() const {
    FlowAction action = *this;
    action.immediate = true;
    return action;
}

std::string FlowAction::ToString() const {
    return fmt::format("({} , {})", EnumName(operation), EnumName(type));
}

}  // namespace Korvel::HyperCasualSetup::UI
