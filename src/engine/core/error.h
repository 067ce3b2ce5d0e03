#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Korvel {

/// An operation that the object's present state does not allow.
class InvalidOperation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A value that is not of the type asked for.
class InvalidCast : public std::logic_error {
public:
    InvalidCast(const std::type_info& from, const std::type_info& to);
};

/// A `Ref` was used while it is unset or after its target was destroyed.
class AbsentReference : public std::logic_error {
public:
    AbsentReference();
};

/// Content that can't be used. The message names the file and the place in it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The type's name as written in source, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace Korvel
