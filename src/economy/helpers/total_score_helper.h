#pragma once

#include <string>

#include "frame/forward.h"

namespace Korvel::HyperCasualSetup::UI {
struct MenuPaymentModule;
}

namespace Korvel::HyperCasualComponents::Helpers {

/// Coin operations for level code. Each that changes the balance tells the score's displays to refresh.
class TotalScoreHelper {
public:
    using BaseLevelPlayer = HyperCasualSetup::BaseLevelPlayer;
    using MenuPaymentModule = HyperCasualSetup::UI::MenuPaymentModule;

    /// Pays into the module's currency, through the level's main wallet when it has one.
    static void AddTotalScore(BaseLevelPlayer& player, const MenuPaymentModule& paymentModule, int addition,
                              const std::string& transactionText);
    static void AddTotalScore(BaseLevelPlayer& player, float addition, const std::string& transactionText);
    static bool CheckIsThereEnoughScore(BaseLevelPlayer& basePlayer, int cost, const MenuPaymentModule& paymentModule);
    /// Whole coins only.
    static bool CheckIsThereEnoughScore(BaseLevelPlayer& basePlayer, int cost);
    static void AddScoreToTotalScore(BaseLevelPlayer& basePlayer);
    /// Clears the level's score and the whole balance.
    static void ResetTotalScore(BaseLevelPlayer& basePlayer);
    /// Raises the score-change event twice, leaving the score as it was, so that displays of the balance redraw.
    static void RefreshScoreListeners(BaseLevelPlayer& player);
};

}  // namespace Korvel::HyperCasualComponents::Helpers
