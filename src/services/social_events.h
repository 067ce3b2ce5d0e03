#pragma once

#include <string>
#include <variant>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"

namespace Korvel::Services {

enum class SocialEvent { LevelStarted, LevelAchieved, LevelFailed };

using SocialParameters = OrderedMap<std::string, std::variant<int, float, std::string>>;

/// A social network's app events.
class ISocialEvents : public Object {
public:
    virtual bool IsInitialized() const = 0;
    /// Calls `onReady` once events can be sent, which may be at once.
    virtual void Initialize(Callback<void()> onReady) = 0;
    virtual void ActivateApp() = 0;
    virtual void EnableAdvertiserTracking() = 0;
    virtual void LogAppEvent(SocialEvent event, const SocialParameters& parameters) = 0;
};

/// The one that the world was provided with, or else the local one.
ISocialEvents& Social();

}  // namespace Korvel::Services
