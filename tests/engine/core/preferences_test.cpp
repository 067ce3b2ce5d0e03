/*
 * Checks that preferences are kept on disk. Each test changes the stored values or the file
 * itself, restarts, and reads back what the next run sees.
 */
#include "engine/core/preferences.h"

#include <fstream>

#include "support/test_world.h"

namespace Korvel {
namespace {

class PreferencesTest : public Testing::WorldTest {
protected:
    static Preferences& Stored() { return World::Get<Preferences>(); }
};

TEST_F(PreferencesTest, ChangesOutlastTheRun) {
    // The quotes and the line break must be escaped in the JSON file to come back unchanged.
    Stored().SetString("kept", "{\"a\":\n1}");
    Stored().SetString("deleted", "x");
    Stored().DeleteKey("deleted");
    Restart();
    EXPECT_EQ(Stored().GetString("kept"), "{\"a\":\n1}");
    EXPECT_EQ(Stored().GetString("deleted", "gone"), "gone");

    Stored().DeleteAll();
    Restart();
    EXPECT_FALSE(Stored().HasKey("kept"));
}

TEST_F(PreferencesTest, ADamagedFileCountsAsEmpty) {
    // Damage anywhere discards the whole file: "a" is not rescued even where its own entry is
    // readable.
    for (const char* damaged : {"", R"({"a": "x")", R"({"a": "x", "b": 1})", "3"}) {
        std::ofstream(DataDirectory() / "preferences.json") << damaged;
        Restart();
        EXPECT_FALSE(Stored().HasKey("a")) << damaged;
    }
}

}  // namespace
}  // namespace Korvel
