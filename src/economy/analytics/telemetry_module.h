#pragma once

#include "engine/core/ordered_map.h"
#include "frame/levels/base_level_player.h"
#include "level/catalogue/level_id.h"
#include "services/social_events.h"

namespace Korvel::Telemetry {

class GameContextWithAnalytics;

/// Reports a level's start and then its one result, to the publisher's analytics and, outside an authoring tool, to
/// the social network. Out of order reports are dropped unless forced.
class TelemetryModule : public Object {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    /// Shared by every module, and refilled for every social event.
    static Services::SocialParameters& SocialSdkParameterCache();
    static bool IsTelemetryDisabled();

    /// With `autoFireEvents` it reports the start now and the result when the level finishes.
    void TrackLevel(HyperCasualSetup::BaseLevelPlayer& level, bool autoFireEvents);
    void LevelStart(bool forced);
    /// `optParamsForEvent` is taken and not sent.
    void LevelSuccess(bool forced, const Parameters* optParamsForEvent = nullptr);
    void LevelFail(bool forced);

    Ref<GameContextWithAnalytics> Context() const;
    /// From 1; the packed id itself when the level has no place in the set.
    int CurrentLevelNumber() const;
    std::string CurrentLevelName() const;
    Core::LevelId LevelId() const;
    float Score() const { return player->Score(); }

    Ref<HyperCasualSetup::BaseLevelPlayer> player;

protected:
    virtual void FireLevelStartEvent();
    virtual void FireLevelSuccessEvent(const Parameters* optParamsForEvent);
    virtual void FireLevelFailEvent();

private:
    enum class Report { Start, Success, Fail };

    void OnLevelFinish(HyperCasualSetup::BaseLevelPlayer& level,
                       HyperCasualSetup::BaseLevelPlayer::LevelFinishParams params);
    void Fire(Report report);

    bool _finished = true;
};

}  // namespace Korvel::Telemetry
