/*
 * Drives a world's default services through accessors such as `Analytics()`. Reports are checked
 * as lines in the journal's files, remote values through their getters. The fixture gives each
 * test a world of its own, so a changed setting such as the journal's size limit ends with that
 * test.
 */
#include <fstream>

#include "services/local/event_journal.h"
#include "services/remote_values.h"
#include "support/recording_services.h"
#include "support/test_world.h"

namespace Korvel::Services {
namespace {

using testing::ElementsAre;

class LocalServices : public Testing::WorldTest {
protected:
    // A missing file yields no lines, just as an empty one does, because the first `getline`
    // fails.
    std::vector<std::string> Lines(std::string_view fileName) const {
        std::vector<std::string> lines;
        std::ifstream file(DataDirectory() / fileName);
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(LocalServices, ReportsBecomeJsonLines) {
    World::Get<Clock>().SetWallTime(Clock::WallTime(std::chrono::seconds(7)));

    Analytics().LevelCompleted(3);
    // Parameters keep the given order, `z` before `a`. The line break must be escaped to keep one
    // report on one line, and the byte FF, not valid UTF-8, becomes the replacement character.
    Analytics().CustomEvent("buy", 4, {{"z", "a\"\n"}, {"a", "\xFF"}});
    Analytics().Transaction({"money", 2, 12, 5'000'000'000, "LevelEnd"});
    Social().LogAppEvent(SocialEvent::LevelFailed, {{"index", 2}, {"Score", 1.5f}});
    Attribution().Track({"abc", Revenue{0.99, "EUR"}});

    EXPECT_THAT(
        Lines(EventJournal::FileName),
        ElementsAre(
            R"({"time":7,"service":"analytics","event":"level_completed","level":3})",
            R"({"time":7,"service":"analytics","event":"custom","type":"buy","level":4,)"
            R"("parameters":{"z":"a\"\n","a":"�"}})",
            R"({"time":7,"service":"analytics","event":"transaction","type":"money","level":2,"amount":12,)"
            R"("finalAmount":5000000000,"source":"LevelEnd"})",
            R"({"time":7,"service":"social","event":"level_failed","parameters":{"index":2,"Score":1.5}})",
            R"({"time":7,"service":"attribution","event":"track","token":"abc","revenue":0.99,"currency":"EUR"})"));
}

TEST_F(LocalServices, TheJournalKeepsOnlyItsLatestLines) {
    EventJournal& journal = World::Get<EventJournal>();
    journal.maxBytes = 8;

    // With its line break a short line takes 4 bytes, so two fill the file. `ccc` starts a new
    // one, the 12-character line is dropped, and `ddd` fits. `eee` starts another, so `ccc` and
    // `ddd` become the previous file and the first pair is lost.
    for (const char* line : {"aaa", "bbb", "ccc", "far too long", "ddd", "eee"}) journal.Append(line);

    EXPECT_THAT(Lines(EventJournal::PreviousFileName), ElementsAre("ccc", "ddd"));
    EXPECT_THAT(Lines(EventJournal::FileName), ElementsAre("eee"));
}

TEST_F(LocalServices, AProvidedServiceTakesThePlaceOfTheLocalOne) {
    const Testing::RecordingServices recording;
    Analytics().LevelStarted(1);
    EXPECT_THAT(recording.analytics.levels, ElementsAre("started 1"));
    EXPECT_THAT(Lines(EventJournal::FileName), testing::IsEmpty());
}

TEST_F(LocalServices, RemoteValuesConvertOrFallBack) {
    IRemoteValues& remote = RemoteValues();
    remote.Load(R"({"int": 2, "quoted": "3", "float": 0.5, "flag": true, "word": "False", "big": 1e99, "no": null})");

    // The fallback -1 appears nowhere in the text, so it proves that 0.5 is refused rather than
    // cut to 0, and that 1e99 is out of range.
    for (const auto& [key, expected] : {std::pair{"int", 2}, {"quoted", 3}, {"float", -1}, {"big", -1}, {"x", -1}}) {
        EXPECT_EQ(remote.GetInt(key, -1), expected) << key;
    }
    EXPECT_EQ(remote.GetFloat("float", 0), 0.5f);
    EXPECT_EQ(remote.GetFloat("big", -1), -1);
    EXPECT_TRUE(remote.GetBool("flag", false));
    EXPECT_FALSE(remote.GetBool("word", true));
    EXPECT_EQ(remote.GetString("flag", ""), "true");
    EXPECT_EQ(remote.GetString("no", "fallback"), "fallback");
}

TEST_F(LocalServices, OnlyOneFlatObjectReplacesTheRemoteValues) {
    IRemoteValues& remote = RemoteValues();
    remote.Load(R"({"a": 1})");

    for (const char* bad : {"", "{", "[1]", "3", R"({"a": {"b": 1}})", R"({"a": 1e999})", "<html>"}) {
        EXPECT_FALSE(remote.CanLoad(bad)) << bad;
        EXPECT_THROW(remote.Load(bad), std::invalid_argument) << bad;
    }
    // Still 1: a refused text leaves the earlier values untouched.
    EXPECT_EQ(remote.GetInt("a", 0), 1);

    remote.Load("{}");
    EXPECT_EQ(remote.GetInt("a", 0), 0);
}

TEST_F(LocalServices, TheReviewPromptAnswersEachStepInALaterFrame) {
    std::vector<int> answerFrames;
    StoreReview().RequestTicket(Unbound([&](ReviewError, ReviewTicket ticket) {
        answerFrames.push_back(Time::FrameCount());
        StoreReview().Launch(ticket, Unbound([&] { answerFrames.push_back(Time::FrameCount()); }));
    }));
    // The ticket comes in frame 1; the launch made inside that callback is answered in frame 2.
    // The third frame would show a repeated answer.
    Step(3);
    EXPECT_THAT(answerFrames, ElementsAre(1, 2));
}

}  // namespace
}  // namespace Korvel::Services
