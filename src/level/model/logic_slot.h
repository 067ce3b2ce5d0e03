#pragma once

#include <string>
#include <typeinfo>

namespace Korvel {

/// Describes one signal slot, for tools.
struct LogicSlot {
    std::string ToString() const;

    std::string name;
    int id = 0;
    const std::type_info* parameter = nullptr;   ///< Null when it takes no value.
    const std::type_info* returnType = nullptr;  ///< Null when it gives no answer.
    bool hidden = false;
};

}  // namespace Korvel
