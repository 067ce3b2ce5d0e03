/*
 * Follows level reports and purchases from the game to the recorded analytics, social and
 * attribution services. The telemetry module is given a level to track and reports its start and
 * its result, holding back what is repeated or out of order unless it is forced. Other tests put
 * the attribution and social components into the game context, where they react to the boot, to
 * restarts and to the application's return from a pause. The last one tracks a level with no game
 * around it.
 */
#include "economy/analytics/attribution_helper.h"
#include "economy/analytics/telemetry_module.h"
#include "economy/analytics_fixture.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "support/level_test.h"

namespace Korvel::Telemetry {
namespace {

class Telemetry : public Testing::Analytics {
protected:
    void SetUp() override { BootWith("{}"); }

    std::vector<std::string> SocialEvents() const {
        std::vector<std::string> events;
        // Turns each event into one line: the number of the event, then its parameters as
        // key=value in the order they were sent.
        for (const auto& [event, parameters] : services.social.events) {
            std::string line = std::to_string(static_cast<int>(event));
            for (const auto& [key, value] : parameters) {
                // A parameter value is a variant, so it takes a visitor to print whichever type it
                // holds.
                std::visit([&](const auto& shown) { line += fmt::format(" {}={}", key, shown); }, value);
            }
            events.push_back(line);
        }
        return events;
    }

    TelemetryModule module;
};

TEST_F(Telemetry, ALevelReportsItsStartAndThenOneResult) {
    module.TrackLevel(Player(), true);
    // Tracking the same level again must not report a second start.
    module.TrackLevel(Player(), true);
    // Set before the level ends, because the result carries the score of that moment.
    Player().SetScore(7);
    FinishLevel(true);
    EXPECT_EQ(services.analytics.levels, (std::vector<std::string>{"started 1", "completed 1"}));
    EXPECT_EQ(SocialEvents(), (std::vector<std::string>{"0 level_index=1 level_name=level0",
                                                        "1 level_index=1 level_name=level0 Score=7"}));
    EXPECT_THAT(Messages(), testing::Contains("telemetry start: 1 level0"));
}

TEST_F(Telemetry, ForcedReportsSkipTheOrder) {
    // With false the level is tracked but its start isn't reported, and so the unforced success
    // below has no start to follow and is dropped.
    module.TrackLevel(Player(), false);
    module.LevelSuccess(false);
    EXPECT_TRUE(services.analytics.levels.empty());

    module.LevelStart(true);
    // Already started, so this is dropped; the same goes for the unforced failure after the
    // success. The forced calls get through in any state.
    module.LevelStart(false);
    module.LevelSuccess(true);
    module.LevelFail(false);
    module.LevelFail(true);
    EXPECT_EQ(services.analytics.levels, (std::vector<std::string>{"started 1", "completed 1", "failed 1"}));
}

TEST_F(Telemetry, AnAuthoringRunSendsOnlyThePublishersReports) {
    // Has to be set before the level is tracked, since tracking reports the start at once.
    World::Get<RunMode>().editor = true;
    module.TrackLevel(Player(), true);
    EXPECT_EQ(services.analytics.levels, std::vector<std::string>{"started 1"});
    EXPECT_TRUE(services.social.events.empty());
    EXPECT_THAT(Messages(), testing::Not(testing::Contains(testing::HasSubstr("telemetry start"))));
}

TEST_F(Telemetry, ALevelTheSetDoesntKnowIsNumberedByItsIdAndItsFailedReportIsLogged) {
    // The running level came from the set of the boot, so it can't be found in this one.
    Context().levelData =
        Assets().Load<Core::ALevelSet>(AddText(R"({"type": "LevelSet", "levels": {"3.0": "test/level0"}})"));
    module.TrackLevel(Player(), true);
    // Analytics falls back to a number made from the level's id. The social report needs the set;
    // its exception is caught and logged, and the game goes on.
    EXPECT_EQ(services.analytics.levels, std::vector<std::string>{"started 16778240"});
    EXPECT_TRUE(services.social.events.empty());
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Exception at telemetry level start: ", testing::HasSubstr("has no level")));
}

class Attribution : public Testing::Analytics {};

TEST_F(Attribution, LevelsThatAreReachedAreTrackedEachTime) {
    // Components are added to the description before the boot, which builds the context from it.
    Korvel::Testing::GameText game;
    game.contextComponents["AttributionHelper"] =
        R"({"gameContext": ".", "events": [{"number": 1, "event": "a"}, {"number": 2, "event": "b"},
                                            {"number": 1, "event": "c"}]})";
    BootWith("{}", false, game);
    // Level 1 has two entries and both are sent, in the order of the list. The entry for level 2
    // stays silent.
    EXPECT_EQ(services.attribution.events, (std::vector<Services::AttributedEvent>{{"a"}, {"c"}}));
    ASSERT_TRUE(Flow().LevelRestart());
    Settle();
    // The restart reaches level 1 again: 2 + 2 = 4.
    EXPECT_EQ(services.attribution.events.size(), 4);

    context->GetComponent<AttributionHelper>()->FireNoAdsPurchaseEvent(2.99, "EUR", "no_ads");
    EXPECT_EQ(services.attribution.events.back(),
              (Services::AttributedEvent{"no_ads", Services::Revenue{2.99, "EUR"}}));
}

TEST_F(Attribution, TheSocialNetworkIsStartedAndToldOfEachReturn) {
    Korvel::Testing::GameText game;
    game.contextComponents["SocialSdkInitializer"] = "{}";
    BootWith("{}", false, game);
    // The service answers its initialization by hand here; the first activation and the tracking
    // flag belong to the start.
    services.social.FinishInitializing();
    // Going into the pause reports nothing, coming back activates the app once more.
    World::Get<Application>().onPause(true);
    World::Get<Application>().onPause(false);
    EXPECT_EQ(services.social.calls,
              (std::vector<std::string>{"Initialize", "ActivateApp", "EnableAdvertiserTracking", "ActivateApp"}));
}

}  // namespace
}  // namespace Korvel::Telemetry

namespace Korvel::Telemetry {
namespace {

class BareLevels : public Korvel::Testing::LevelTest {
protected:
    BareLevels() : LevelTest(RegisterEconomyTypes) {}
};

TEST_F(BareLevels, ALevelOutsideTheFlowReportsWithoutAnError) {
    Korvel::Testing::RecordingServices services;
    // The cast is to a reference, so a level of another type ends the test with std::bad_cast.
    auto& level = dynamic_cast<HyperCasualSetup::BaseLevelPlayer&>(Play("{}", "BaseLevel"));
    TelemetryModule module;
    module.TrackLevel(level, true);
    level.FinishGame(false, 0);
    // With no flow to number it, the level is reported as 0.
    EXPECT_EQ(services.analytics.levels, (std::vector<std::string>{"started 0", "failed 0"}));
    EXPECT_EQ(services.social.events.size(), 2);
}

}  // namespace
}  // namespace Korvel::Telemetry
