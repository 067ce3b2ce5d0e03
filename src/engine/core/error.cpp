/*
 * Builds the texts of the cast and reference errors, and turns type_info names into readable ones
 * through the C++ ABI's demangler.
 */
#include "engine/core/error.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/format.h>

namespace Korvel {

InvalidCast::InvalidCast(const std::type_info& from, const std::type_info& to)
    : std::logic_error(fmt::format("Cannot cast {} to {}.", TypeName(from), TypeName(to))) {}

AbsentReference::AbsentReference() : std::logic_error("The referenced object is unset or has been destroyed.") {}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // A failed demangling yields null, and the raw name is returned instead.
    return name ? name.get() : type.name();
}

}  // namespace Korvel
