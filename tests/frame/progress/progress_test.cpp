/*
 * Checks what a game remembers between levels: owned items, counted items, level results and the
 * score. Each test boots a game with two empty levels and works on its progress object, whose
 * records are made when first asked for. A context registered by name before the boot stands in
 * for the game's own and keeps the money reports, so payments can be checked as text.
 */
#include "frame/items/item_set.h"
#include "frame/progress/game_progress.h"
#include "support/game_test.h"

namespace Korvel::HyperCasualSetup {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Notes the money that the game reports.
class RecordingContext final : public GameContext {
public:
    // A payment of 5 from a finished level is kept as "money 5 LevelEnd".
    void FireMoneyTransaction(const std::string& eventName, float amount, const std::string& source) override {
        transactions.push_back(fmt::format("{} {} {}", eventName, amount, source));
    }

    std::vector<std::string> transactions;
};

// Adds nothing to its base; it exists to show that a progress object typed for it refuses a plain
// LevelResult.
struct StarResult : LevelResult {};

class Progresses : public Testing::GameTest {
protected:
    void SetUp() override {
        // Has to come before Boot, which looks the context up by this name.
        Assets().Types().Add<RecordingContext>("RecordingContext");
        skins = Assets().Load<ItemSet>(AddText(R"({"type": "ItemSet", "defaultItem": 0,
            "items": [{"name": "Plain"}, {"name": "Given", "defaultLevel": 1}, {"name": "Rare"}]})"));
        gems = Assets().Load<ItemSet>(AddText(R"({"type": "ItemSet", "stackable": true,
            "items": [{"name": "Gem", "defaultLevel": 2}, {"name": "Ruby"}]})"));
        Boot({.levels = {"{}", "{}"}, .contextType = "RecordingContext"});
    }

    std::vector<std::string>& Reported() const { return context.As<RecordingContext>()->transactions; }

    Ref<ItemSet> skins;
    Ref<ItemSet> gems;
};

TEST_F(Progresses, ItemRecordsAreMadeOnFirstUseAndDefaultsComeBack) {
    ItemSetData& owned = Progress().GetItemSet(*skins);
    // Item 0 is owned as the set's default item, although it has no default level; item 1 is owned
    // through its default level.
    EXPECT_TRUE(owned.HasItem(0) && owned.HasItem(1) && !owned.HasItem(2));
    EXPECT_EQ(owned.EquippedItem(), 0);
    EXPECT_TRUE(owned.RemoveItem(1));
    EXPECT_TRUE(Progress().GetItemSet(*skins).HasItem(1)) << "an item with a default level is given back";

    // A default of -1 means no item: nothing is owned and nothing equipped.
    const ItemSetData& blank = Progress().GetItemSet("blank", -1);
    EXPECT_FALSE(blank.HasItem(-1));
    EXPECT_EQ(blank.EquippedItem(), -1);

    QuantityItemSetData& counted = Progress().GetQuantityItemSet(*gems);
    EXPECT_EQ(counted[0], 2);
    // Unlike the item with a default level above, a spent quantity stays spent when the record is
    // fetched again; otherwise each fetch would hand out two more gems.
    counted.Clear();
    EXPECT_EQ(Progress().GetQuantityItemSet(*gems)[0], 0) << "defaults are counted in only once";

    EXPECT_THAT([&] { Progress().GetItemSet(*gems); },
                ThrowsMessage<InvalidOperation>(HasSubstr("is stackable. Use GetQuantityItemSet instead")));
    EXPECT_THAT([&] { Progress().GetQuantityItemSet(*skins); },
                ThrowsMessage<InvalidOperation>(HasSubstr("is NOT stackable. Use GetItemSet instead")));

    // A reset also forgets that the defaults were counted in, so the two gems are granted again.
    Progress().ResetAllData();
    EXPECT_EQ(Progress().GetQuantityItemSet(*gems)[0], 2);
}

TEST_F(Progresses, AQuantityIsTakenOnlyWhenThereIsEnough) {
    QuantityItemSetData& counted = Progress().GetCustomQuantityData("keys");
    counted.AddItem(7, 2);
    // Starts at a value that can't be a quantity, which shows that a refused call still reports
    // what is held.
    int left = -1;
    EXPECT_FALSE(counted.TryConsume(7, 3, left));
    EXPECT_EQ(left, 2);
    EXPECT_EQ(counted.AddItem(7, 1), 3);
    EXPECT_TRUE(counted.TryConsume(7, 3, left));
    EXPECT_EQ(left, 0);
    // Key 7 is down to zero but was held once; key 8 was never added.
    EXPECT_TRUE(counted.HasOrHad(7));
    EXPECT_FALSE(counted.HasOrHad(8));

    counted.Set(8, 4);
    std::vector<int> held;
    for (const QuantityItemSetData::Pair& pair : counted.GetQuantityEnumerator()) held.push_back(pair.key);
    // Key 7 is skipped because its quantity is zero.
    EXPECT_THAT(held, ElementsAre(8));

    bool freshNew = false;
    // Both getters share one store of custom records, so the same name gives the same object and
    // nothing new is made.
    EXPECT_EQ(&Progress().GetCustomItemsetData("keys", freshNew), &counted);
    EXPECT_FALSE(freshNew);
}

TEST_F(Progresses, StoringAResultPaysItsScoreEachTimeAndUnlocksTheNextLevel) {
    const Core::LevelId first = Core::LevelId::New(0, 0), second = Core::LevelId::New(0, 1);
    const Core::ALevelSet& levels = *Game().GetLevelData();
    // Starts the sum from zero, so that the total below comes from the two results alone.
    Progress().SetTotalScore(0);
    EXPECT_TRUE(Progress().IsUnlocked(levels, first, Game()));
    EXPECT_FALSE(Progress().IsUnlocked(levels, second, Game()));

    auto result = std::make_shared<LevelResult>();
    result->score = 5;
    result->levelChallenge = 1;
    auto better = std::make_shared<LevelResult>();
    better->score = 3;
    better->levelChallenge = 2;
    better->completed = true;
    // Merging takes the better value of each field: score 5 over 3, challenge 2 over 1, and
    // completed once either is. A null result changes nothing.
    result->Merge(better.get());
    result->Merge(nullptr);
    EXPECT_EQ(std::tuple(result->score, result->levelChallenge, result->completed), std::tuple(5.0f, 2, true));

    Progress().SetLevelResult(Game(), first, result);
    // Storing the same result again pays again, 5 + 5 = 10, with one report for each call.
    Progress().SetLevelResult(Game(), first, result);
    EXPECT_EQ(Progress().TotalScore(), 10);
    EXPECT_THAT(Reported(), ElementsAre("money 5 LevelEnd", "money 5 LevelEnd"));
    EXPECT_TRUE(Progress().IsUnlocked(levels, second, Game()));

    Progress().ResetAllData();
    EXPECT_FALSE(Progress().TryGetLevelResult(first));
    EXPECT_FALSE(Progress().IsUnlocked(levels, second, Game()));
    Game().bypassLevelUnlocking = true;
    EXPECT_TRUE(Progress().IsUnlocked(levels, second, Game()));

    GameProgress<StarResult> stars;
    // The type is checked before anything is stored, so the level still has no result afterwards.
    EXPECT_THROW(stars.SetLevelResult(Game(), first, result), InvalidCast);
    EXPECT_FALSE(stars.TryGetLevelResult(first));
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup
