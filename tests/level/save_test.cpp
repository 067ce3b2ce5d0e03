/*
 * Saves progress through a holder and a disk manager into real files, then checks what a later
 * open finds. A holder keeps the value in memory and the manager keeps "data" and "data_bak"
 * beneath it, so opening a second holder on the same folder stands for a restart of the game.
 * Failures come from a file layer that stops working after a set number of changes, and damage
 * from bytes written straight into the files. The remaining tests cover the cooldown, the typed
 * stores and the exact file layout.
 */
#include <cmath>

#include "level/progress/game_progress_data.h"
#include "level/serialization/binary_object_data.h"
#include "level/storage/disk_save_manager.h"
#include "support/test_world.h"

namespace Korvel::Serialization {
namespace {

using Storage::DiskSaveManager;
using Storage::SaveFiles;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

struct Progress : BaseGameProgress {
    // The base is described first, yet its fields come after "_coins" in the file, as the layout
    // test below pins down.
    static void Describe(Fields<Progress>& fields) { fields.Base<BaseGameProgress>().Add("_coins", &Progress::coins); }
    int coins = 0;
};

// Opens up the value for the tests and records each readiness report: true when default data was
// created, false when a save was loaded.
struct Holder : GameProgressDataOf<Progress> {
    using GameProgressDataOf::GameProgressDataOf;
    void BecomeReady(bool dataNewlyCreated) override { reports.push_back(dataNewlyCreated); }

    int Coins() const { return ValueUnsafe()->coins; }
    void SaveCoins(int coins) {
        ValueUnsafe()->coins = coins;
        SaveValue();
    }

    std::vector<bool> reports;
};

/// Real files on which every change fails from some point on, as after a kill or on a full disk. The write that is hit
/// leaves half its bytes behind.
struct FailingFiles : SaveFiles {
    void CreateDirectories(const Path& directory) override {
        Spend();
        SaveFiles::CreateDirectories(directory);
    }
    void Write(const Path& file, const Bytes& bytes) override {
        // Only the change that uses up the budget leaves half a file. Once the count is negative,
        // later writes throw before touching the disk.
        if (changesLeft == 0) SaveFiles::Write(file, Bytes(bytes.begin(), bytes.begin() + std::ssize(bytes) / 2));
        Spend();
        SaveFiles::Write(file, bytes);
    }
    void Rename(const Path& from, const Path& to) override {
        Spend();
        SaveFiles::Rename(from, to);
    }
    void Remove(const Path& file) override {
        Spend();
        SaveFiles::Remove(file);
    }

    void Spend() {
        // With changesLeft at 2, two changes pass and leave 0, which isn't a failure yet; the
        // third throws and leaves -1, which HasFailed reports. Reads cost nothing.
        if (changesLeft-- <= 0) throw std::runtime_error("disk failure");
    }
    bool HasFailed() const { return changesLeft < 0; }

    int changesLeft = 1000;
};

class Saving : public Testing::WorldTest {
protected:
    std::shared_ptr<Holder> Open(std::shared_ptr<SaveFiles> with = std::make_shared<SaveFiles>()) {
        return Holder::Open<Holder>(scheduler, std::make_shared<DiskSaveManager>("Progress/data", std::move(with)));
    }
    /// Leaves a fresh folder in which 1, 2 and so on up to `coins` were saved in turn.
    void SaveUpTo(int coins) {
        std::filesystem::remove_all(File(""));
        // Every save goes through a newly opened holder, so each one also has to read what the
        // last one left. With 0 the folder doesn't exist at all.
        for (int i = 1; i <= coins; ++i) Open()->SaveCoins(i);
    }

    std::filesystem::path File(const char* name) const { return DataDirectory() / "Progress" / name; }
    // Decodes the file directly, because opening a holder could repair the folder and hide what
    // was on disk.
    int CoinsIn(const char* name) { return BinaryObjectData{files.Read(File(name))}.GetObject<Progress>().coins; }
    auto WriteCount() const { return std::ranges::count(Messages(), "DiskSaveManager:: Save recorded successfully."); }

    RoutineManager scheduler;
    SaveFiles files;
};

TEST_F(Saving, AFreshInstallGetsDefaultsAndIsReadyATickLater) {
    const auto holder = Open();
    EXPECT_EQ(holder->Coins(), 0);
    EXPECT_TRUE(holder->reports.empty());
    scheduler.Update(0);
    EXPECT_THAT(holder->reports, ElementsAre(true));
    EXPECT_THAT(Messages(), Contains("GameProgressData:: Creating default data."));
    EXPECT_TRUE(std::filesystem::is_empty(DataDirectory()));
}

TEST_F(Saving, TheBackupHoldsThePreviousSave) {
    SaveUpTo(1);
    // The first save has no predecessor, so the backup holds that same save.
    EXPECT_EQ(CoinsIn("data_bak"), 1);
    SaveUpTo(3);
    EXPECT_EQ(CoinsIn("data"), 3);
    EXPECT_EQ(CoinsIn("data_bak"), 2);

    const auto holder = Open();
    scheduler.Update(0);
    EXPECT_THAT(holder->reports, ElementsAre(false));
}

TEST_F(Saving, AWriteCutShortAnywhereLeavesTheOldOrTheNewProgressAndIsRetried) {
    for (const int old : {0, 1, 2}) {
        int changes = 0;
        // Allows one more change each round, so that the failure hits every step of a save in
        // turn, until a save gets through whole.
        for (;; ++changes) {
            SCOPED_TRACE(fmt::format("{} earlier saves, {} changes allowed", old, changes));
            const auto failOnce = [&] {
                SaveUpTo(old);
                const auto failing = std::make_shared<FailingFiles>();
                const auto holder = Open(failing);
                // The budget is set after opening, so only the save itself spends it.
                failing->changesLeft = changes;
                holder->SaveCoins(99);
                EXPECT_THAT(TakeErrors(), SizeIs(failing->HasFailed() ? 1 : 0));
                return std::pair(holder, failing);
            };
            if (!failOnce().second->HasFailed()) break;
            EXPECT_THAT(Open()->Coins(), testing::AnyOf(old, 99));

            // The open above may have repaired the folder, so the same failure is staged again.
            // This time the holder that failed lives on and must still know that its 99 is
            // unsaved.
            const auto [holder, failing] = failOnce();
            failing->changesLeft = 1000;
            holder->SaveImmediately();
            EXPECT_EQ(Open()->Coins(), 99);
        }
        // Guards against a loop that ends at once and proves nothing: at least four separate
        // changes must have been interrupted.
        EXPECT_GE(changes, 4);
    }
}

TEST_F(Saving, ADamagedSaveIsSetAsideAndTheBackupTakesItsPlace) {
    for (const Bytes& damage : {Bytes{}, Bytes(64, 0), Bytes{3, 1, 0, 0, 0}, Bytes{0x14, 2, 6, '_', 'c'}}) {
        SaveUpTo(2);
        files.Write(File("data"), damage);

        EXPECT_EQ(Open()->Coins(), 1);
        // Opening alone puts the backup's content back into the main file; nothing has been saved
        // since.
        EXPECT_EQ(CoinsIn("data"), 1);
        EXPECT_EQ(files.Read(File("data_damaged1")), damage);
        EXPECT_THAT(TakeErrors(), ElementsAre("DiskSaveManager:: There was a problem reading the save."));
    }
}

TEST_F(Saving, WithNothingReadableTheGameStartsAfreshAndKeepsEveryDamagedFile) {
    SaveUpTo(1);
    files.Write(File("data"), {7});
    files.Write(File("data_bak"), {8});
    EXPECT_EQ(Open()->Coins(), 0);
    files.Write(File("data"), {9});
    Open()->SaveCoins(5);

    EXPECT_EQ(files.Read(File("data_damaged1")), Bytes{7});
    EXPECT_EQ(files.Read(File("data_bak_damaged1")), Bytes{8});
    EXPECT_EQ(files.Read(File("data_damaged2")), Bytes{9});
    EXPECT_THAT(TakeErrors(), SizeIs(3));
}

TEST_F(Saving, ADamagedSaveWithoutABackupIsAFailedRead) {
    SaveUpTo(1);
    // Even a single save leaves a backup, which would otherwise be used here.
    std::filesystem::remove(File("data_bak"));
    files.Write(File("data"), {7});
    std::vector<std::string> outcomes;
    DiskSaveManager("Progress/data")
        .Read(Unbound([](const Bytes&) { throw std::runtime_error("undecodable"); }),
              Unbound([&] { outcomes.push_back("failed"); }), Unbound([&] { outcomes.push_back("none"); }));
    // Lost progress must be told apart from no progress: a damaged file ends in "failed", not in
    // "none".
    EXPECT_THAT(outcomes, ElementsAre("failed"));
    EXPECT_EQ(files.Read(File("data_damaged1")), Bytes{7});
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Saving, ADamagedSaveThatCouldNotBeSetAsideNeverBecomesTheBackup) {
    SaveUpTo(2);
    files.Write(File("data"), {7});
    const auto failing = std::make_shared<FailingFiles>();
    failing->changesLeft = 0;
    const auto holder = Open(failing);
    EXPECT_EQ(holder->Coins(), 1);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("could not be set aside")));

    failing->changesLeft = 1000;
    // The damaged file is still in the place of the main save. Rotating it as usual would
    // overwrite the only good copy, the backup with 1, so it has to be set aside first.
    holder->SaveCoins(5);
    EXPECT_EQ(CoinsIn("data_bak"), 1);
    EXPECT_EQ(files.Read(File("data_damaged1")), Bytes{7});
}

TEST_F(Saving, ADeleteCutShortNeverBringsOlderProgressBack) {
    SaveUpTo(2);
    const auto failing = std::make_shared<FailingFiles>();
    DiskSaveManager manager("Progress/data", failing);
    Behaviour& runner = SceneObject::Create("runner").AddComponent<Behaviour>();

    // The main file holds 2 and the backup 1. If the main file went first, an interruption here
    // would leave only the older 1 to load.
    failing->changesLeft = 1;
    runner.StartCoroutine(manager.DeleteSave());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(Open()->Coins(), 2);

    failing->changesLeft = 2;
    runner.StartCoroutine(manager.DeleteSave());
    EXPECT_FALSE(manager.SaveExist());
    EXPECT_EQ(Open()->Coins(), 0);
}

TEST_F(Saving, TheCooldownJoinsRequestsIntoOneWrite) {
    const auto holder = Open();
    holder->cooldown = 2;
    for (const int coins : {1, 2, 3}) {
        holder->SaveCoins(coins);
        scheduler.Update(0.5f);
    }
    EXPECT_EQ(WriteCount(), 0);
    // This brings the time since the first request to 2, but only 1 since the last. The wait isn't
    // restarted by later requests, and the single write takes the newest value.
    scheduler.Update(0.5f);
    EXPECT_EQ(CoinsIn("data"), 3);

    holder->SaveImmediately();
    EXPECT_EQ(WriteCount(), 1);
    holder->SaveCoins(4);
    holder->SaveImmediately();
    EXPECT_EQ(CoinsIn("data"), 4);
    // The immediate save also settled the pending request, so running out the cooldown adds no
    // third write.
    scheduler.Update(5);
    EXPECT_EQ(WriteCount(), 2);
}

TEST_F(Saving, EveryBitPatternAndTextSurvives) {
    // Several of these are signalling NaNs when seen as floats. A store that passed them through a
    // float could change their bits.
    const int ints[] = {-1, 0x7F800001, 0x7FA00000, static_cast<int>(0xFF800001), INT32_MIN, 1};
    const std::int64_t longs[] = {-1, 0x7FF0000000000001, INT64_MIN, 1};
    const auto holder = Open();
    Progress& written = *holder->ValueUnsafe();
    for (const int value : ints) written.SetInt(std::to_string(value), value);
    for (const std::int64_t value : longs) written.SetLong(std::to_string(value), value);
    written.SetString("text", "aé€😀");
    written.SetBytes("odd", Bytes{0x00, 0xD8, 'a', 0, 'b'});
    written.SetFloat("half", 0.5f);
    holder->SaveValue();

    const std::shared_ptr<Progress> read = Open()->ValueUnsafe();
    for (const int value : ints) EXPECT_EQ(read->GetInt(std::to_string(value)), value);
    for (const std::int64_t value : longs) EXPECT_EQ(read->GetLong(std::to_string(value)), value);
    // Int, float and bool share one store of raw bits: the bits of -1 are a NaN as a float, and
    // 0.5f is true because its bits aren't zero, though it would truncate to 0.
    EXPECT_TRUE(std::isnan(read->GetFloat("-1")));
    EXPECT_TRUE(read->GetBool("half"));
    EXPECT_EQ(*read->GetBytes("text"), (Bytes{'a', 0, 0xE9, 0, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(read->GetString("text"), "aé€😀");
    // Text is kept as UTF-16, low byte first. The lone surrogate 0xD800 and the odd last byte each
    // become a replacement character.
    EXPECT_EQ(read->GetString("odd"), "\uFFFDa\uFFFD");
    EXPECT_EQ(read->GetString("absent", "default"), "default");
}

TEST_F(Saving, TheFileHasOwnFieldsFirstAndKeepsUnwrittenStoresNull) {
    const auto holder = Open();
    holder->ValueUnsafe()->SetBool("flag", true);
    // Resetting empties the store that the flag created but doesn't make it null again, unlike the
    // two stores never written to.
    holder->ValueUnsafe()->ResetAllData();
    holder->SaveCoins(7);

    using namespace std::string_literals;
    // The s suffix keeps the embedded zero bytes; as a plain literal the text would end at the
    // first one.
    const std::string expected = "\x14\x04\x06_coins\x03\x07\0\0\0\x11_generalUseValues\x16\0"s +
                                 "\x11_generalUse64Bits\0\x10_generalUseBytes\0"s;
    EXPECT_EQ(files.Read(File("data")), Bytes(expected.begin(), expected.end()));
}

}  // namespace
}  // namespace Korvel::Serialization
