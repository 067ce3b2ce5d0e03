#pragma once

#include <optional>

#include "animation/curve.h"
#include "foundation/scheduling/action_manager.h"
#include "frame/forward.h"
#include "frame/menus/base_menu.h"

namespace Korvel {
class AReusableItem;
}

namespace Korvel::UI {
class CanvasGroup;
}

namespace Korvel::HyperCasualSetup::UI {

/// Shows the level's score, its total and the coin balance, counts changes up, and fades with the time since the last
/// coin. It runs on real time, so it counts while the game is paused.
class CoinExtension : public MenuExtension, public IMenuExtension {
public:
    static void Describe(Fields<CoinExtension>& fields);

    /// Shows the running level's score; without a level, as in the main menu, 0.
    void Prepare(BaseMenu& menu) override;

    float CurrentAmount() const { return _lastScore; }
    void SetCurrentAmount(float value) { UpdateScore(value); }
    /// The coin balance.
    float PlayersTotal() const;
    /// {0} the shown score, {1} the level's total, {2} the balance, {3} the balance less the score.
    void UpdateScore(float score);
    void UpdateScore();
    /// Counts from the shown value; false while a count runs.
    bool ChangeCoinsWithAnimation(float changeAmount, float animationTime, ActionManager::ActionComplete onFinish = {},
                                  Callback<void(float)> amountChanged = {});
    bool ChangeValueWithAnimation(float newValue, float animationTime, ActionManager::ActionComplete onFinish = {},
                                  Callback<void(float)> amountChanged = {});

    Ref<Text> scoreText;
    Ref<Korvel::UI::CanvasGroup> group;
    Ref<Image> image;
    Animation::Curve fadeCurve;  ///< Alpha by seconds since the last score change.
    bool ignoreScoreChanges = false;
    std::string formatString = "{0}/{1}";
    /// Seconds the shown balance takes to count up to a grown balance, so that a reward whose coins fly to the
    /// display grows as they land; at 0 each change shows at once. Money spent always shows at once.
    float balanceCountTime = 0;
    /// The display's own punch, played by whatever flies coins into it as each lands.
    Ref<AReusableItem> punch;

protected:
    void OnFrame() override;

private:
    void OnScoreChanged();
    Ref<BaseLevelPlayer> Player() const;
    /// The balance as shown: the real one, or where its count has got to.
    float ShownBalance() const;
    /// Follows the real balance with a count, and shows the count's steps.
    void CountBalance(float deltaSeconds);

    ActionManager _actionManager;
    float _lastCoinCollectedTime = -100;
    Ref<FlowController> _menuManager;
    float _lastScore = 0;
    ActionManager::Action _coinAction;

    struct BalanceCount {
        float from = 0;
        float to = 0;
        float elapsed = 0;
        /// Where the count has got to, over `countTime` seconds in all.
        float Shown(float countTime) const;
    };
    std::optional<BalanceCount> _balanceCount;

    /// What the text was last made from, so that the frames of a count that change none of it format nothing.
    struct Shown {
        Ref<Text> text;
        float score = 0;
        float levelTotal = 0;
        float balance = 0;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> _shown;
};

}  // namespace Korvel::HyperCasualSetup::UI
