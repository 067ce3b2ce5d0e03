/*
 * Formats a signal slot as its name and, on the next line, "parameter->answer", writing "void" for
 * a null type.
 */
#include "level/model/logic_slot.h"

#include <fmt/format.h>

#include "engine/core/error.h"

namespace Korvel {

std::string LogicSlot::ToString() const {
    const auto nameOf = [](const std::type_info* type) { return type ? TypeName(*type) : "void"; };
    return fmt::format("{}\n{}->{}", name, nameOf(parameter), nameOf(returnType));
}

}  // namespace Korvel
