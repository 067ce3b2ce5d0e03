/*
 * Feeds messages to the in-game log viewer and checks its list, its rows and the stack trace it
 * shows. A logged message enters the viewer's list, and while the viewer is open it also gets a
 * row at the next step, on the main thread. Tests therefore log first, then step, then read the
 * rows.
 */
#include "devtools/debug_menu/log_viewer.h"

#include <thread>

#include "devtools/register_types.h"
#include "engine/core/screen.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/menus/ui_item.h"
#include "support/finger.h"
#include "support/test_world.h"

namespace Korvel::DebugMenu {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::MatchesRegex;

class LogViewerTest : public WorldTest {
protected:
    // The viewer is closed again before a test begins, so each test opens it when it wants rows.
    LogViewerTest() : WorldTest(RegisterDevtoolsTypes) {
        Screen::Resize(450, 800);
        viewer = Instantiate(Assets().Load<LogViewer>("devtools/log_viewer"));
        viewer->Close();
        Step();
    }

    /// The rows' items, without the template.
    std::vector<Ref<UI::UIItem>> Rows() const {
        // Rows are siblings of the template, which is child 0, so counting starts at 1.
        std::vector<Ref<UI::UIItem>> rows;
        const Transform& parent = *viewer->defaultLog->GetTransform().Parent();
        for (int i = 1; i < parent.ChildCount(); ++i) {
            rows.push_back(parent.GetChild(i).GetSceneObject().GetComponent<UI::UIItem>());
        }
        return rows;
    }
    static std::string TextOf(const UI::UIItem& row) { return row.TryGetText(0)->GetText(); }
    // One character per icon, in the order error, warning, info: a warning gives ".x.".
    static std::string IconsOf(const UI::UIItem& row) {
        std::string icons;
        for (int i = 0; i < 3; ++i) icons += row.TryGetImage(i)->GetSceneObject().IsActiveSelf() ? 'x' : '.';
        return icons;
    }

    Ref<LogViewer> viewer;
};

TEST_F(LogViewerTest, RowsAreAddedOnlyWhileOpenAndPointAtTheirOwnMessage) {
    Log::Info("while closed");
    Step();
    EXPECT_THAT(Rows(), testing::IsEmpty());

    viewer->Open();
    Log::Warning("careful");
    Log::Info("note");
    Step();
    ASSERT_EQ(Rows().size(), 2);
    EXPECT_THAT(TextOf(*Rows()[0]), MatchesRegex(R"(\[[0-9][0-9]:[0-9][0-9]\] careful)"));
    EXPECT_EQ(IconsOf(*Rows()[0]), ".x.");
    EXPECT_EQ(IconsOf(*Rows()[1]), "..x");

    // The message logged while closed is in the list but has no row, so row 0 belongs to entry 1.
    // A row that used its own index would show the wrong stack trace.
    ASSERT_EQ(viewer->LogList().size(), 3);
    EXPECT_EQ(viewer->LogList()[1].condition, "careful");
    EXPECT_EQ(viewer->LogList()[1].type, LogType::Warning);
    // The two calls stand on different lines, so their traces differ.
    EXPECT_NE(viewer->LogList()[1].stackTrace, viewer->LogList()[2].stackTrace);
    Tap(*Rows()[0]);
    EXPECT_EQ(viewer->stackTraceText->GetText(), viewer->LogList()[1].stackTrace);
    EXPECT_THAT(viewer->stackTraceText->GetText(), testing::Not(testing::IsEmpty()));

    Tap("Clear");
    Step();
    EXPECT_THAT(Rows(), testing::IsEmpty());
    EXPECT_THAT(viewer->LogList(), testing::IsEmpty());
    EXPECT_EQ(viewer->stackTraceText->GetText(), "");
}

TEST_F(LogViewerTest, KeepsOnlyTheLatestMessagesAndRowsStillPointAtTheirOwn) {
    viewer->Open();
    // Together with the last warning this makes MaxLogs + 3 messages, so 0, 1 and 2 drop out and
    // "message 3" is the oldest left.
    for (int i = 0; i < LogViewer::MaxLogs + 2; ++i) Log::Info("message {}", i);
    // Logged from a lambda to get a stack trace unlike that of the loop, which the final check
    // relies on.
    [] { Log::Warning("the last"); }();
    Step();
    Step();

    ASSERT_EQ(viewer->LogList().size(), LogViewer::MaxLogs);
    EXPECT_EQ(viewer->LogList().front().condition, "message 3");
    ASSERT_EQ(Rows().size(), LogViewer::MaxLogs);
    // Skips the time, as "[12:34] " is eight characters long.
    EXPECT_EQ(TextOf(*Rows().front()).substr(8), "message 3");
    Rows().back()->buttons[0].button->onClick();
    EXPECT_EQ(viewer->stackTraceText->GetText(), viewer->LogList().back().stackTrace);
    EXPECT_NE(viewer->LogList().back().stackTrace, viewer->LogList().front().stackTrace);
}

using LogViewerThreaded = LogViewerTest;

TEST_F(LogViewerThreaded, MessagesFromOtherThreadsArriveInOrderOnTheMainThread) {
    viewer->Open();
    // The thread is joined within the statement, so its four messages are logged before the rows
    // are checked. There are none yet, because the main thread hasn't stepped.
    std::jthread([] {
        for (int i = 0; i < 3; ++i) Log::Info("worker {}", i);
        Log::Error("broken");
    }).join();
    EXPECT_THAT(Rows(), testing::IsEmpty());
    Step();

    std::vector<std::string> texts;
    for (const auto& row : Rows()) texts.push_back(TextOf(*row).substr(8));
    EXPECT_THAT(texts, ElementsAre("worker 0", "worker 1", "worker 2", "broken"));
    EXPECT_EQ(IconsOf(*Rows().back()), "x..");
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(LogViewerTest, TheToggleMakesTheBackgroundSeeThroughAndBackClosesIt) {
    viewer->Open();
    bool closed = false;
    viewer->OnClose += Unbound([&] { closed = true; });
    // A colour with four different parts shows that the toggle changes the alpha alone and that a
    // second tap brings back 1.
    viewer->bg->color = {0.2f, 0.3f, 0.4f, 1};
    Tap("SeeThrough");
    EXPECT_EQ(viewer->bg->color, Color(0.2f, 0.3f, 0.4f, viewer->bgTransparency));
    Tap("SeeThrough");
    EXPECT_EQ(viewer->bg->color.a, 1);

    Tap("Back");
    EXPECT_FALSE(viewer->IsOpen());
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace Korvel::DebugMenu
