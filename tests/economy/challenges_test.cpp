/*
 * Covers challenges that open in weekly time windows, from the arithmetic to the list menu. A
 * moment is turned into seconds since Sunday midnight plus a week id, and those seconds are
 * compared with each level's intervals. The list shows a row for each open level and starts it
 * either free or after a rewarded ad. It counts plays per occurrence of the window, so a new week
 * can bring free plays back. The clock is set by hand, and the list reads it again when `Prepare`
 * is called.
 */
#include "economy/challenges/challenge_list_ui.h"
#include "economy_game.h"
#include "engine/core/world.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {
namespace {

using namespace std::chrono;

/// 1970-01-05 was a Monday.
Clock::WallTime Monday(seconds timeOfDay, weeks later = weeks(0)) {
    // A negative time of day reaches back into Sunday or Saturday, which the tests use for the
    // edges of the week.
    return Clock::WallTime(sys_days(1970y / January / 5) + later + timeOfDay);
}

// Counts ticks from the first of January of year 1, the scale that `GetTimeOffset` expects, and
// not from the Unix epoch.
std::int64_t Ticks(Clock::WallTime time) {
    return (floor<duration<std::int64_t, std::ratio<1, Time::TicksPerSecond>>>(time) - sys_days(year(1) / January / 1))
        .count();
}

TEST(ChallengeTime, WeekSecondsCountFromSundayMidnight) {
    std::int64_t weekId = 0;
    // Monday 10:00 is 24 + 10 = 34 hours after Sunday midnight, and 34 * 3600 = 122,400. The week
    // id is the tick count of that midnight.
    EXPECT_EQ(ChallengeListUI::GetTimeOffset(Ticks(Monday(10h)), weekId), 122'400);
    EXPECT_EQ(weekId, Ticks(Monday(-24h)));
    // Sunday's last second is 86,400 - 1.
    EXPECT_EQ(ChallengeListUI::GetTimeOffset(Ticks(Monday(-1s)), weekId), 86'399);
    // One second before Sunday still belongs to the old week and is its last: 7 * 86,400 - 1 =
    // 604,799.
    EXPECT_EQ(ChallengeListUI::GetTimeOffset(Ticks(Monday(-24h - 1s)), weekId), 604'799);

    // The days are left out when there are none. The other parts are written with two digits.
    EXPECT_EQ(ChallengeListUI::ToString(50'400), "14h:00m:00s");
    EXPECT_EQ(ChallengeListUI::ToString(2 * 86'400 + 5 * 3600 + 7 * 60 + 9), "2d:05h:07m:09s");
}

using Challenges = Testing::EconomyTest;

TEST_F(Challenges, AWindowOpensAtItsStartAndClosesAtItsEnd) {
    const Ref<ChallengeData> data = LoadText<ChallengeData>(R"({"type": "ChallengeData", "levels": [
        {"name": "a", "intervals": [{"start": 0, "duration": 100}, {"start": 300, "duration": 10}]},
        {"name": "b", "intervals": [{"start": 50, "duration": 100}]}]})");
    using Open = std::vector<int>;
    // The start belongs to the window and the end doesn't: at 100 level 0 has closed, and at 300
    // its second window is open. From 50 to 99 both levels are open.
    const std::vector<std::pair<int, Open>> cases{{-1, {}},   {0, {0}},  {50, {0, 1}}, {60, {0, 1}}, {100, {1}},
                                                  {120, {1}}, {150, {}}, {299, {}},    {300, {0}},   {310, {}}};
    for (const auto& [time, open] : cases) EXPECT_EQ(data->GetActiveLevels(time), open) << time;

    int interval = 0;
    // The window ends at 100, so 40 seconds are left at 60. The index of the matching interval
    // comes back through the reference.
    EXPECT_EQ(data->levels[0].GetLeftTime(60, interval), 40);
    EXPECT_EQ(interval, 0);
    // Outside every window the result is `INT_MIN` and the index -1, so callers can't confuse it
    // with a time of zero.
    EXPECT_EQ(data->levels[1].GetLeftTime(10, interval), INT_MIN);
    EXPECT_EQ(interval, -1);
}

TEST_F(Challenges, WindowsOfOneLevelMayNeitherOverlapNorTouch) {
    // In the first case the second window starts inside the first. In the second it starts at 100,
    // just where the first ends, and that is refused as well.
    for (const char* intervals : {R"([{"start": 0, "duration": 100}, {"start": 50, "duration": 100}])",
                                  R"([{"start": 0, "duration": 100}, {"start": 100, "duration": 10}])"}) {
        // The data is checked while loading, so the bad intervals throw here and not when the list
        // is shown.
        EXPECT_THROW(LoadText<ChallengeData>(
                         fmt::format(R"({{"type": "ChallengeData", "levels": [{{"intervals": {}}}]}})", intervals)),
                     std::exception)
            << intervals;
        // Collects the errors of the refused load, so that they don't count against the rest of
        // the test.
        TakeErrors();
    }
}

class ChallengeList : public Challenges {
protected:
    // The fields are inserted after a comma in the JSON, so at least one must be given. "Sprint"
    // is open for the whole of Monday, 86,400 to 172,800, while "Closed" ended ten seconds into
    // Sunday.
    void Open(const std::string& listFields) {
        World::Get<Clock>().SetWallTime(Monday(10h));
        BootEconomy({.levels = {"{}", "{}"}});
        Assets().AddText("test/challenges", R"({"type": "ChallengeData", "levels": [
            {"name": "Sprint", "level": "0.1", "intervals": [{"start": 86400, "duration": 86400}],
             "scores": [{"value": 2}, {"value": 5}]},
            {"name": "Closed", "level": "0.1", "intervals": [{"start": 0, "duration": 10}]}]})");
        list = Spawn<ChallengeListUI>(fmt::format(R"({{"ChallengeListUI": {{"data": "test/challenges", "collection":
            {{"itemRes": "#Row"}}, {}}}, "children": {{"Row": {{"active": false,
                "ChallengeListItem": {{"texts": ["#Name", "#Left", "#Best"], "buttons": ["#Free", "#Ad"],
                                       "rewards": {{"itemRes": "#Reward"}}}},
                "children": {{"Name": {{"Text": {{}}}}, "Left": {{"Text": {{}}}}, "Best": {{"Text": {{}}}},
                             "Free": {{"Button": {{}}}}, "Ad": {{"Button": {{}}}},
                             "Reward": {{"active": false, "UIItem": {{}}}}}}}}}}}})",
                                                  listFields));
        Flow().EnsureRegistration(list);
        list->SetEnabled(true);
        list->Prepare();
    }
    ChallengeListItem& Row() const { return *list->collection[0]; }
    void Play(int button) {
        // Button 0 is the free start and button 1 the one with an ad. A claim is answered only if
        // the click made one, so this works for both.
        Row().buttons[button].OnClick(Row(), button);
        if (Claims().HasPendingClaim()) Claims().Answer(ClaimResult::Claimed);
        Settle();
        // The rows and the free-play state are read anew, as the play has changed them.
        list->Prepare();
    }
    bool OffersAdOnly() const { return !list->IsFirstLevelFree(); }

    Ref<ChallengeListUI> list;
};

TEST_F(ChallengeList, ShowsTheOpenLevelsWithTimeLeftBestResultAndReachedThresholds) {
    Open(R"("claimKey": "challenge_ad")");
    auto result = std::make_shared<LevelResult>();
    result->levelChallenge = 3;
    // Stores a best result of 3 for the level both entries refer to. The cast to a reference
    // throws if the progress has another result type.
    dynamic_cast<GameProgress<LevelResult>&>(Progress()).Set(Core::LevelId::New(0, 1), result);
    list->Prepare();
    ASSERT_EQ(list->collection.Count(), 1);
    EXPECT_EQ(Row().TryGetText(0)->GetText(), "Sprint");
    // The window ends at 172,800 and it is 122,400 now, which leaves 50,400 seconds, or 14 hours.
    EXPECT_EQ(Row().TryGetText(1)->GetText(), "14h:00m:00s");
    EXPECT_EQ(Row().TryGetText(2)->GetText(), "3");
    ASSERT_EQ(Row().rewards.Count(), 2);
    // A best result of 3 reaches the threshold of 2 but not that of 5.
    EXPECT_EQ(Row().rewards[0]->CurrentState(), 1);
    EXPECT_EQ(Row().rewards[1]->CurrentState(), 0);
}

TEST_F(ChallengeList, FreePlaysComeBackWithEachOccurrenceOfTheWindow) {
    Open(R"("claimKey": "challenge_ad")");
    EXPECT_FALSE(OffersAdOnly());
    Play(0);
    EXPECT_EQ(Flow().LastOpenedId(), Core::LevelId::New(0, 1));
    EXPECT_TRUE(OffersAdOnly());
    Play(1);
    EXPECT_EQ(Claims().claims, (std::vector<std::string>{"challenge_ad"}));
    // Free and paid plays are counted together under the session id of the current window.
    EXPECT_EQ(list->Plays().GetNumberOfPlays(0, list->Plays().levelDatas.Find(0)->sessionId), 2);

    World::Get<Clock>().SetWallTime(Monday(10h, weeks(1)));
    // The window of the following week is a new session with no plays yet, so the free one is
    // back.
    list->Prepare();
    EXPECT_FALSE(OffersAdOnly());
}

TEST_F(ChallengeList, OnlyTheFirstPlaysAreFreeWhenSoSet) {
    Open(R"("claimKey": "challenge_ad", "noClaimOnlyFirstTime": true)");
    Play(0);
    World::Get<Clock>().SetWallTime(Monday(10h, weeks(1)));
    list->Prepare();
    // With this option last week's play still counts, and the new window brings no free one.
    EXPECT_TRUE(OffersAdOnly());
}

TEST_F(ChallengeList, AFailedAdOrARefusedOpeningCountsNoPlay) {
    // A free play count of 0 puts an ad before the very first play.
    Open(R"("claimKey": "challenge_ad", "noClaimPlayCount": 0)");
    ASSERT_TRUE(OffersAdOnly());
    Row().buttons[1].OnClick(Row(), 1);
    // The list is locked while a claim is pending, so a second one can't be started. A failed ad
    // unlocks it.
    EXPECT_FALSE(list->Interactable());
    Claims().Answer(ClaimResult::Failed);
    EXPECT_TRUE(list->Interactable());
    Row().buttons[1].OnClick(Row(), 1);
    Player().FinishGame(true, 0);
    Step();
    ASSERT_TRUE(Flow().IsBusy());  // With the level's end, so it refuses to open another.
    Claims().Answer(ClaimResult::Claimed);
    // The ad was earned but the level didn't open. A play is recorded after a successful opening
    // only, so there is no entry at all.
    EXPECT_TRUE(list->Plays().levelDatas.Find(0) == nullptr);
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
