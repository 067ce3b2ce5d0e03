#pragma once

#include <map>

#include "services/remote_values.h"

namespace Korvel::Services {

/// Remote values from a JSON text. Each is kept as text, so `2` and `"2"` mean the same.
class JsonRemoteValues final : public IRemoteValues {
public:
    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    bool GetBool(std::string_view key, bool fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;

    bool CanLoad(std::string_view json) const override;
    void Load(std::string_view json) override;

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

}  // namespace Korvel::Services
