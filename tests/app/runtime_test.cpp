/*
 * Boots whole runtimes from an options value, and parses options from command-line words, to check
 * what the game loads, where its data goes and what its objects hear at the end. The fixture's
 * temporary folder doubles as the asset folder, so a test that needs a scene or a file of values
 * writes it there before it constructs the runtime. Constructing already reads the remote values,
 * while destroying the runtime ends the game, so the scope around a runtime is part of a test.
 */
#include "app/runtime.h"

#include <fstream>

#include "app/commit_version.h"
#include "devtools/debug_menu/git_commit_version.h"
#include "engine/core/application.h"
#include "services/remote_values.h"
#include "support/test_world.h"

namespace Korvel::App {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Witness final : public Behaviour {
public:
    // Must be set before the game ends and must outlive the runtime, because both callbacks write
    // through it.
    std::vector<std::string>* heard = nullptr;

protected:
    void OnApplicationQuit() override { heard->push_back("quit"); }
    void OnDestroy() override { heard->push_back("destroyed"); }
};

class RuntimeTest : public testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, std::string_view text) const {
        std::ofstream(folder.Path() / name) << text;
        return folder.Path() / name;
    }

    TemporaryDirectory folder;
    // Neither `new` nor `data` exists yet, so a boot has to make both levels. `folder` must stay
    // declared above this member, whose initializer reads its path.
    Options options{.dataDirectory = folder.Path() / "new" / "data", .assets = folder.Path(), .scene = "start"};
};

TEST_F(RuntimeTest, BootsFromItsOptionsAndGivesNoticeBeforeTheEnd) {
    Write("start.json", R"({"type": "Scene", "children": {"Root": {}}})");
    options.remoteValues = Write("remote.json", R"({"answer": 42})");
    std::vector<std::string> heard;
    {
        Runtime runtime(options);
        runtime.Start();
        Scene::FindObject("Root")->AddComponent<Witness>().heard = &heard;
        runtime.Step(0.1f);
        EXPECT_EQ(Services::RemoteValues().GetInt("answer", 0), 42);
        // A scene other than the game's keeps its data apart, inside the directory it was given.
        const std::filesystem::path own = options.dataDirectory / "scenes" / "start";
        EXPECT_EQ(World::Get<Application>().dataDirectory, own);
        EXPECT_TRUE(std::filesystem::is_directory(own));
    }
    EXPECT_THAT(heard, ElementsAre("quit", "destroyed"));
}

TEST_F(RuntimeTest, AnUnusableRemoteFileIsNamed) {
    // The first file is never written and the second stops after its opening brace, so one can't
    // be opened and the other can't be parsed.
    for (const std::filesystem::path& file : {folder.Path() / "missing.json", Write("broken.json", "{")}) {
        options.remoteValues = file;
        EXPECT_THAT([&] { Runtime{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr(file.string())));
    }
}

TEST_F(RuntimeTest, ADataFolderThatCantBeMadeStillLetsTheGameStart) {
    Write("start.json", R"({"type": "Scene", "children": {"Root": {}}})");
    // `taken` is a regular file, so no directory can be made below it.
    options.dataDirectory = Write("taken", "a file, not a folder") / "data";
    Runtime runtime(options);
    runtime.Start();
    runtime.Step(0.1f);
    EXPECT_TRUE(Scene::FindObject("Root"));
    EXPECT_EQ(World::Get<Application>().dataDirectory, options.SceneDataDirectory());
}

TEST_F(RuntimeTest, TheDebugMenuNamesTheCommitThatWasBuilt) {
    const Runtime runtime(options);
    // A build from outside a checkout knows no commit, and the menu says so.
    const std::string expected =
        c_builtCommitVersion.empty() ? "commit version cannot be found" : std::string(c_builtCommitVersion);
    EXPECT_EQ(DebugMenu::GitCommitVersion::CommitVersion(), expected);
}

TEST(Options, ASizeMustBeTwoSensibleSides) {
    const auto parse = [](const char* size) {
        const char* const words[] = {"zorvex", "--size", size};
        Options options;
        // A returned exit code means that the run should end here; without one, the size has been
        // stored in `options`.
        const std::optional<int> exitCode = options.Parse(3, words, "", [](CLI::App&) {});
        return exitCode ? "refused" : fmt::format("{} by {}", options.size.width, options.size.height);
    };
    EXPECT_EQ(parse("720x1280"), "720 by 1280");
    // Among these, `0x100` has a width of zero, and 99999999999 doesn't fit in 32 bits.
    for (const char* bad : {"720", "720x", "0x100", "720*1280", "720x1280x2", "99999999999x100"}) {
        EXPECT_EQ(parse(bad), "refused") << bad;
    }
}

TEST(Options, OnlyTheGameItselfKeepsItsDataInTheDataDirectory) {
    struct Case {
        std::string scene;
        std::filesystem::path folder;
    };
    const std::filesystem::path user = "user-data";
    // The last two try to leave the folder. Joining an absolute path with `/` would replace the
    // left side, so the leading slash has to go as well as the dots.
    const std::vector<Case> cases{
        {Options::GameScene, user},
        {"samples/economy", user / "scenes" / "samples" / "economy"},
        {"samples/kits/battle", user / "scenes" / "samples" / "kits" / "battle"},
        {"../../elsewhere", user / "scenes" / "elsewhere"},
        {"/elsewhere/./scene", user / "scenes" / "elsewhere" / "scene"},
    };
    for (const Case& each : cases) {
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((Options{.dataDirectory = user, .scene = each.scene}.SceneDataDirectory()), each.folder)
            << each.scene;
    }
}

}  // namespace
}  // namespace Korvel::App
