/*
 * Hands the game context on the same object an adapter that passes each typed lookup, with its
 * default, on to the remote values service. The adapter is made in OnCreate, and only when a
 * context is found there.
 */
#include "economy/analytics/game_context_remote_support.h"

#include "frame/context/a_game_context.h"
#include "services/remote_values.h"

namespace Korvel::Telemetry {

GameContextRemoteSupport::TolvaneRemoteConfig::TolvaneRemoteConfig() : _instance(Services::RemoteValues()) {}

int GameContextRemoteSupport::TolvaneRemoteConfig::GetInt(const std::string& key, int defaultValue) const {
    return _instance->GetInt(key, defaultValue);
}

std::string GameContextRemoteSupport::TolvaneRemoteConfig::Get(const std::string& key,
                                                               const std::string& defaultValue) const {
    return _instance->GetString(key, defaultValue);
}

float GameContextRemoteSupport::TolvaneRemoteConfig::GetFloat(const std::string& key, float defaultValue) const {
    return _instance->GetFloat(key, defaultValue);
}

bool GameContextRemoteSupport::TolvaneRemoteConfig::GetBool(const std::string& key, bool defaultValue) const {
    return _instance->GetBool(key, defaultValue);
}

void GameContextRemoteSupport::OnCreate() {
    const Ref<HyperCasualSetup::AGameContext> context = GetComponent<HyperCasualSetup::AGameContext>();
    if (!context) return;
    _adapter = std::make_unique<TolvaneRemoteConfig>();
    // The context receives a reference to an adapter that this component owns through its
    // unique_ptr, so the adapter lives no longer than the component.
    context->SetRemoteConfig(Ref<HyperCasualSetup::IRemoteConfig>(_adapter.get()));
}

}  // namespace Korvel::Telemetry
