/*
 * Checks how scores are shortened for display and how the total score changes along with the money
 * reports sent to the game context. The context here is a subclass that writes each report down as
 * text, so that amounts, signs, sources and their order can be compared at the end.
 */
#include "economy/helpers/score_formatter.h"
#include "economy/helpers/total_score_helper.h"
#include "economy_game.h"
#include "frame/levels/base_level_player.h"

namespace Korvel::HyperCasualComponents::Helpers {
namespace {

TEST(ScoreFormatter, ShortensToOneDecimalAndASuffix) {
    const ScoreFormatter formatter;
    // A zero decimal is dropped (1034 gives "1k"), as is the decimal after three digits (123456
    // gives "123k"). The last text is beyond the int range and comes back as it is.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"999", "999"},     {"1234", "1.2k"},    {"1034", "1k"},         {"12345", "12.3k"},
        {"123456", "123k"}, {"1234567", "1.2m"}, {"2147483647", "2.1b"}, {"1234567890123", "1234567890123"}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(formatter.FormatMoney(text), shown) << text;
}

/// Notes the money that the game reports.
class MoneyContext final : public HyperCasualSetup::GameContext {
public:
    void FireMoneyTransaction(const std::string& eventName, float amount, const std::string& source) override {
        transactions.push_back(fmt::format("{} {} {}", eventName, amount, source));
    }
    std::vector<std::string> transactions;
};

class TotalScore : public Testing::EconomyTest {
protected:
    void SetUp() override {
        // The type has to be known before the boot below asks for it by name.
        Assets().Types().Add<MoneyContext>("MoneyContext");
        Boot({.contextType = "MoneyContext"});
    }
    MoneyContext& Money() const { return *context.As<MoneyContext>(); }
};

TEST_F(TotalScore, CoinsChangeWithTheirSourceAndDisplaysAreToldTwice) {
    int changes = 0;
    Player().OnScoreChange += Unbound([&](HyperCasualSetup::BaseLevelPlayer&, float) { ++changes; });
    TotalScoreHelper::AddTotalScore(Player(), 250.0f, "Gift");
    // One change of the total raises the event twice, so a listener must bear being called again
    // with nothing new.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(TotalScoreHelper::CheckIsThereEnoughScore(Player(), 250));
    EXPECT_FALSE(TotalScoreHelper::CheckIsThereEnoughScore(Player(), 251));

    Player().SetScore(40);
    TotalScoreHelper::AddScoreToTotalScore(Player());
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 290);
    // The reset is reported as a negative amount of all that was there: 250 + 40 = 290.
    TotalScoreHelper::ResetTotalScore(Player());
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 0);
    EXPECT_EQ(Player().Score(), 0);
    EXPECT_EQ(Money().transactions,
              (std::vector<std::string>{"money 250 Gift", "money 40 LevelEnd", "money -290 ResetScore"}));
}

}  // namespace
}  // namespace Korvel::HyperCasualComponents::Helpers
