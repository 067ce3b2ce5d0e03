/*
 * Defines lookups by key in which the caller passes the fallback with each read, and an
 * implementation that hands that fallback straight back. Code can thus read its settings the same
 * way whether or not a real source exists.
 */
#pragma once

#include <string>

#include "engine/core/object.h"

namespace Korvel::HyperCasualSetup {

/// Values that can be changed after the game has shipped.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // The result alone doesn't tell a missing key from a value equal to the default.
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual std::string Get(const std::string& key, const std::string& defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
};

/// Knows no key.
class DummyRemoteConfig final : public Object, public IRemoteConfig {
public:
    int GetInt(const std::string&, int defaultValue) const override { return defaultValue; }
    // Returns a copy, so the result outlives a temporary passed as the default.
    std::string Get(const std::string&, const std::string& defaultValue) const override { return defaultValue; }
    float GetFloat(const std::string&, float defaultValue) const override { return defaultValue; }
    bool GetBool(const std::string&, bool defaultValue) const override { return defaultValue; }
};

}  // namespace Korvel::HyperCasualSetup
