#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "frame/context/remote_config.h"

namespace Korvel::Services {
class IRemoteValues;
}

namespace Korvel::Telemetry {

/// Placed beside the game context, it has the context read its remote values from the publisher's service.
class GameContextRemoteSupport : public Behaviour {
public:
    /// Asks the service, which answers with the default for a key that it lacks.
    class TolvaneRemoteConfig final : public Object, public HyperCasualSetup::IRemoteConfig {
    public:
        TolvaneRemoteConfig();

        int GetInt(const std::string& key, int defaultValue) const override;
        std::string Get(const std::string& key, const std::string& defaultValue) const override;
        float GetFloat(const std::string& key, float defaultValue) const override;
        bool GetBool(const std::string& key, bool defaultValue) const override;

    private:
        Ref<Services::IRemoteValues> _instance;
    };

    static void Describe(Fields<GameContextRemoteSupport>&) {}

protected:
    void OnCreate() override;

private:
    std::unique_ptr<TolvaneRemoteConfig> _adapter;
};

}  // namespace Korvel::Telemetry
