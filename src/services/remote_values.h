#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace Korvel::Services {

/// The publisher's remote configuration. A key that is absent, or whose value is of no use as the type asked for,
/// gives the fallback.
class IRemoteValues : public Object {
public:
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    /// Numbers and flags read as their JSON text.
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;

    /// Whether `Load` would take this text.
    virtual bool CanLoad(std::string_view json) const = 0;
    /// Replaces all values with those of one JSON object. Any other text throws `std::invalid_argument` and changes
    /// nothing.
    virtual void Load(std::string_view json) = 0;
};

/// The one that the world was provided with, or else the local one, which starts empty.
IRemoteValues& RemoteValues();

}  // namespace Korvel::Services
