#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "frame/flow/level_end_results.h"
#include "frame/menus/menu_extension.h"
#include "frame/menus/text_reference.h"
#include "frame/menus/ui_item.h"
#include "frame/pages/ui_collection.h"
#include "level/catalogue/level_id.h"

namespace Korvel {
class Animator;
class AReusableItem;
}  // namespace Korvel

namespace Korvel::HyperCasualSetup::UI {
class GameOverMenu;
}

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

class ChallengeData;

/// After a challenge level: grants the prizes of the thresholds newly reached, one after another, and offers a replay
/// (perhaps for a rewarded ad) or going on after an interstitial.
class ChallengeGameOverExtension : public Korvel::UI::MenuExtension, public Korvel::UI::IMenuExtension {
public:
    /// An animator state to play, and at what speed; no state plays none.
    struct AnimatorAction {
        StateId state;
        float speed = 1;
    };

    static constexpr std::string_view c_interstitialName = "int_ad_impression_challenge";

    static void Describe(Fields<ChallengeGameOverExtension>& fields);

    /// Sets up the screen once for each loaded level; the prizes follow when the menu opens.
    void Prepare(Korvel::UI::BaseMenu& menu) override;
    void Replay();
    void NoThanks();

    Korvel::UI::TextReference currentScore;
    Korvel::UI::TextReference bestScore;
    Korvel::UI::UICollection<Korvel::UI::UIItem> prizes;  ///< One element a threshold, state 1 once reached.
    Ref<ChallengeData> data;
    Ref<Korvel::UI::Button> replayButton;
    Ref<Korvel::UI::Button> noThanksButton;
    Ref<Animator> animator;
    StateId openingState;
    Ref<AReusableItem> bestScoreBrokeEffect;
    float takePrizeDelay = 0.4f;  ///< Real seconds between two prizes.
    std::string prizeFormat = "{0}";
    std::string prizeLimitFormat = "{0}";
    std::string bestScoreFormat = "{0}";
    std::string currentScoreFormat = "{0}";
    std::string replayClaimKey;  ///< Empty replays for free.
    int freeTicketPerNewLevel = 1;
    std::string levelEnsScoreEvent = "challenge_level_score";

protected:
    void OnFrame() override;

private:
    void Initialize();
    void PlayOpening();
    void MenuOpened(Korvel::UI::BaseMenu& menu);
    void GrantPrize(int index, bool reached);
    void RunNextAction();
    AGameContext& Context() const;
    /// Whether a result reaches the threshold; no result reaches none.
    static bool Reaches(const std::shared_ptr<LevelResult>& result, float threshold);

    std::optional<std::uint32_t> _session;
    Ref<GameOverMenu> _menu;
    LevelEndResults _results;
    Core::LevelId _levelId;
    AnimatorAction _animatorAction;
    bool _openingPending = false;
    std::deque<Callback<void()>> _actions;
};

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
