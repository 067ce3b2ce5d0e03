/*
 * Sends level starts and results to analytics and, outside the editor, to the social network.
 * TrackLevel serves the automatic path and the Level methods the manual one; both go through the
 * virtual Fire methods, which a subclass can replace, into the one Fire that does the sending. The
 * _finished flag is shared by both paths and keeps their order: true at first and after a result,
 * false after a start.
 */
#include "economy/analytics/telemetry_module.h"

#include "economy/analytics/game_context_with_analytics.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "frame/flow/menu_manager.h"
#include "services/analytics.h"

namespace Korvel::Telemetry {
namespace {

struct ReportText {
    const char* log;
    const char* error;
    Services::SocialEvent socialEvent;
    bool withScore;  ///< A result carries the score; a start doesn't, and logs the error itself as well.
};

/// Absent for a level played outside the flow, as a component's own test plays it.
Ref<HyperCasualSetup::FlowController> FlowOf(const HyperCasualSetup::BaseLevelPlayer& player) {
    const Ref<HyperCasualSetup::AGameContext> context = player.Context();
    return context ? context->GetMenuManager() : nullptr;
}

}  // namespace

Services::SocialParameters& TelemetryModule::SocialSdkParameterCache() {
    return World::Get<Services::SocialParameters>();
}

bool TelemetryModule::IsTelemetryDisabled() {
    return World::Get<RunMode>().editor;
}

void TelemetryModule::TrackLevel(HyperCasualSetup::BaseLevelPlayer& level, bool autoFireEvents) {
    // The player is stored even without automatic events, because the level's number, name and
    // score are all read through it in manual reports as well.
    player = level;
    if (!autoFireEvents) return;
    // The exchange clears the flag and tells whether a start is due: a second level tracked before
    // any result sends no new start. The subscription below is made either way.
    if (std::exchange(_finished, false)) FireLevelStartEvent();
    level.OnLevelFinish.SubscribeOnce(Bind(this, &TelemetryModule::OnLevelFinish));
}

void TelemetryModule::OnLevelFinish(HyperCasualSetup::BaseLevelPlayer& /*level*/,
                                    HyperCasualSetup::BaseLevelPlayer::LevelFinishParams params) {
    // A manual LevelSuccess or LevelFail has already set the flag, so the finish signal that
    // follows it adds no second result.
    if (std::exchange(_finished, true)) return;
    params.success ? FireLevelSuccessEvent(nullptr) : FireLevelFailEvent();
}

void TelemetryModule::LevelStart(bool forced) {
    if (!_finished && !forced) return;
    _finished = false;
    FireLevelStartEvent();
}

void TelemetryModule::LevelSuccess(bool forced, const Parameters* optParamsForEvent) {
    if (_finished && !forced) return;
    // The flag changes before the report goes out, so code called from an override of the Fire
    // method already sees the level as finished.
    _finished = true;
    FireLevelSuccessEvent(optParamsForEvent);
}

void TelemetryModule::LevelFail(bool forced) {
    if (_finished && !forced) return;
    _finished = true;
    FireLevelFailEvent();
}

Ref<GameContextWithAnalytics> TelemetryModule::Context() const {
    // Null without a player, and also when the player's context is of another kind.
    return player ? player->Context().As<GameContextWithAnalytics>() : nullptr;
}

Core::LevelId TelemetryModule::LevelId() const {
    // The player is dereferenced here and in the methods below, so it must be set first, by
    // TrackLevel or directly.
    const Ref<HyperCasualSetup::FlowController> flow = FlowOf(*player);
    return flow ? flow->LastOpenedId() : Core::LevelId();
}

int TelemetryModule::CurrentLevelNumber() const {
    const Ref<HyperCasualSetup::FlowController> flow = FlowOf(*player);
    int index = 0;
    // Index 0 gives 1. Outside the flow the fallback below is the value of a default id.
    if (flow && flow->TryGetLastOpenedLinearIndex(index)) return index + 1;
    return LevelId().Value();
}

std::string TelemetryModule::CurrentLevelName() const {
    if (!FlowOf(*player)) return {};
    const Ref<Core::ALevelSet> levels = player->Context()->GetLevelData();
    const std::string path = (*levels)[LevelId()].Path();
    // Only a level inside the flow gets this far; one outside it has an empty name. Fire catches
    // the exception and logs it.
    if (path.empty()) throw InvalidOperation("The level set has no asset for level " + LevelId().ToString() + ".");
    return path.substr(path.find_last_of('/') + 1);
}

void TelemetryModule::FireLevelStartEvent() {
    Fire(Report::Start);
}

void TelemetryModule::FireLevelSuccessEvent(const Parameters* /*optParamsForEvent*/) {
    Fire(Report::Success);
}

void TelemetryModule::FireLevelFailEvent() {
    Fire(Report::Fail);
}

void TelemetryModule::Fire(Report report) {
    // The enum's value is the row's index, so the rows must keep the order Start, Success, Fail.
    static constexpr ReportText texts[] = {
        {"telemetry start: ", "Exception at telemetry level start: ", Services::SocialEvent::LevelStarted, false},
        {"telemetry success: ", "Exception at telemetry level success", Services::SocialEvent::LevelAchieved, true},
        {"telemetry fail: ", "Exception at telemetry level fail", Services::SocialEvent::LevelFailed, true},
    };
    const ReportText& text = texts[static_cast<int>(report)];
    try {
        const int number = CurrentLevelNumber();
        Services::IAnalytics& analytics = Services::Analytics();
        switch (report) {
            case Report::Start: analytics.LevelStarted(number); break;
            case Report::Success: analytics.LevelCompleted(number); break;
            case Report::Fail: analytics.LevelFailed(number); break;
        }
        // The analytics calls above are made in the editor too; the log line and the social event
        // are not.
        if (IsTelemetryDisabled()) return;

        // A missing asset throws here, after analytics has its report but before the shared
        // parameters are touched.
        const std::string name = CurrentLevelName();
        Log::Info("{}{} {}", text.log, number, name);
        Services::SocialParameters& parameters = SocialSdkParameterCache();
        // The cache is one object for the whole world. Without the clear, a start that follows a
        // result would still carry its "Score".
        parameters.Clear();
        parameters["level_index"] = number;
        parameters["level_name"] = name;
        if (text.withScore) parameters["Score"] = Score();
        Services::Social().LogAppEvent(text.socialEvent, parameters);
    } catch (const std::exception& error) {
        // The level goes on without its report.
        Log::Error("{}", text.error);
        if (!text.withScore) Log::Error("{}", error.what());
    }
}

}  // namespace Korvel::Telemetry
