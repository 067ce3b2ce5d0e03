/*
 * Checks the offer to remove ads and the popup that comes before an interstitial. The offer's
 * handler counts dismissed interstitials and opens the offer at a first count, then, if told to
 * repeat, after each further count; both counts are remote values with defaults in the fixture.
 * The interstitial popup pauses the game while it is shown, tells its reacters about the continue
 * button and then runs its close action. Both popups are built from text, and the tests press
 * their buttons by calling onClick.
 */
#include "economy/ads/interstitial_popup.h"
#include "economy/ads/no_ads_popup.h"
#include "economy/analytics_fixture.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace Korvel::Ads {
namespace {

using Korvel::UI::BaseMenu;
using Korvel::UI::Button;

/// Notes when the continue button reaches it.
class TestReacter final : public InterstitialPopup::IInterstitialPopupOnCloseReacter {
public:
    // No fields are described, as the test sets `log` by hand after booting.
    static void Describe(Fields<TestReacter>&) {}
    void OnContinueButtonClick(InterstitialPopup& popup) override {
        // Notes the popup's state at the moment of the call, which shows whether the reacter hears
        // before the closing starts.
        log->push_back(popup.CurrentState() == BaseMenu::State::Open ? "reacter while open" : "reacter late");
    }

    // Points to the test's own list and must be set before the button is clicked.
    std::vector<std::string>* log = nullptr;
};

class NoAdsOffers : public Telemetry::Testing::Analytics {
protected:
    /// An offer that closes at once, or in half a second.
    void BootOffers(std::string_view remote, bool slowClose = false) {
        // Braces are doubled for fmt::format; its one argument names the exit animation. With
        // "out" the popup stays in Closing for half a second, with an empty name it closes at
        // once.
        Korvel::Testing::GameText game;
        game.contextComponents["NoAdsPopupHandler"] = fmt::format(R"({{"noAdsPopup": {{
            "NoAdsPopup": {{"rewardedButtonParent": "#Price", "noThanksButtonParent": "#NoThanks", "animator": ".",
                            "exitAnim": "{}"}},
            "Animator": {{"controller": {{"states": {{"open": {{}}, "out": {{"length": 0.5}}}}}}}},
            "children": {{"Price": {{"UIItem": {{"texts": ["#Label"], "buttons": ["#Buy"]}},
                                   "children": {{"Label": {{"Text": {{}}}}, "Buy": {{"Button": {{}}}}}}}},
                         "NoThanks": {{"UIItem": {{"buttons": ["#Decline"]}},
                                      "children": {{"Decline": {{"Button": {{}}}}}}}}}}}}}})",
                                                                  slowClose ? "out" : "");
        BootWith(remote, true, game);
        Step();
    }
    NoAdsPopupHandler& Handler() const { return *context->GetComponent<NoAdsPopupHandler>(); }
    // Use this once an offer has opened, as it dereferences the handler's instance.
    NoAdsPopup& Offer() const { return *Handler().Instance(); }
    bool OfferShown() const { return Flow().TopMenu() == Handler().Instance(); }
    // Reports dismissals straight to the manager, so the count rises without showing an ad or
    // waiting for the pacing.
    void Dismiss(int count) {
        for (int i = 0; i < count; ++i) AdManager().OnIntersititalDismissed();
    }
    Button& Decline() const { return *Offer().noThanksButtonParent->buttons[0].button; }
    void DeclineOffer() {
        // Outlasts the default delay of 2 s after which the decline button appears.
        RunFor(2.5f);
        Decline().onClick();
        Settle();
    }
};

TEST_F(NoAdsOffers, OpenAfterTheFirstCountAndThenAfterEachRepeatCount) {
    BootOffers(R"({"repeat": "True"})");
    // The default first count is 3: two dismissals aren't enough, the third opens the offer.
    Dismiss(2);
    EXPECT_FALSE(OfferShown());
    Dismiss(1);
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(Offer().rewardedButtonParent->TryGetText(0)->GetText(), NoAdsPopup::PriceText);
    DeclineOffer();
    EXPECT_FALSE(OfferShown());

    // The default repeat count is 5 and counting starts anew after an offer, so the fourth does
    // nothing and the fifth opens the next.
    Dismiss(4);
    EXPECT_FALSE(OfferShown());
    Dismiss(1);
    EXPECT_TRUE(OfferShown());
    EXPECT_TRUE(Decline().interactable);  // A second offer can be declined again.
    EXPECT_EQ(services.analytics.EventTypes(), std::vector<std::string>{"no_ads_no"});
}

TEST_F(NoAdsOffers, WithoutRepeatOnlyTheFirstOpens) {
    BootOffers("{}");
    Dismiss(3);
    ASSERT_TRUE(OfferShown());
    // Pressing the price button records an event but leaves the offer open.
    Offer().rewardedButtonParent->buttons[0].button->onClick();
    EXPECT_TRUE(OfferShown());
    DeclineOffer();
    // Four times the default repeat count, so a repeating handler would have opened the offer
    // again.
    Dismiss(20);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(services.analytics.EventTypes(), (std::vector<std::string>{"no_ads_click", "no_ads_no"}));
}

TEST_F(NoAdsOffers, AnOfferTheBusyStackRefusesOpensOnceItCan) {
    BootOffers(R"({"repeat": "true", "repeat_count": 1})", true);
    Dismiss(3);
    RunFor(2.5f);
    Decline().onClick();
    ASSERT_EQ(Offer().CurrentState(), BaseMenu::State::Closing);
    // Reaches the repeat count of 1 while the old offer is still closing, so the new one can't
    // open yet. The second that follows outlasts the exit animation, and the offer must then open
    // without another dismissal.
    Dismiss(1);
    RunFor(1);
    EXPECT_TRUE(OfferShown());
    EXPECT_EQ(Handler().AdsSinceLastPopup(), 0);
}

// A first count of zero turns the offer off instead of opening it at once; dismissals are still
// counted.
TEST_F(NoAdsOffers, AFirstCountOfZeroNeverOpens) {
    BootOffers(R"({"first_ad": 0})");
    Dismiss(10);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(Handler().AdsSinceLastPopup(), 10);
}

TEST_F(NoAdsOffers, NoThanksWaitsForTheDelayOfPlay) {
    BootOffers("{}");
    Dismiss(3);
    const Ref<SceneObject> noThanks = Offer().noThanksButtonParent->GetSceneObject();
    EXPECT_FALSE(noThanks->IsActiveSelf());
    // The delay runs on scaled time: five seconds at scale 0 count for nothing. Afterwards 1.9 s
    // falls short of the 2 s, and 0.2 s more passes them.
    Time::SetScale(0);
    RunFor(5);
    EXPECT_FALSE(noThanks->IsActiveSelf());
    Time::SetScale(1);
    RunFor(1.9f);
    EXPECT_FALSE(noThanks->IsActiveSelf());
    RunFor(0.2f);
    EXPECT_TRUE(noThanks->IsActiveSelf());
}

TEST_F(NoAdsOffers, TheHandlerTellsWhetherAdsAreRemoved) {
    BootOffers("{}");
    NoAdsHandler& handler = context->GetSceneObject().AddComponent<NoAdsHandler>();
    EXPECT_EQ(NoAdsHandler::Get(Context()), Ref(handler));
    // Without a context the handler answers false; it can tell the truth once one is set.
    EXPECT_FALSE(handler.IsNoAdsOwned());
    handler.context = Context();
    AdManager().SetAdsActive(false);
    EXPECT_TRUE(handler.IsNoAdsOwned());
    TakeErrors();
}

class InterstitialPopups : public Telemetry::Testing::Analytics {
protected:
    // Registered before booting, because the menu's text names the type.
    InterstitialPopups() { Assets().Types().Add<TestReacter>("TestReacter"); }
};

TEST_F(InterstitialPopups, PauseWhileShownAndLetTheAdPlayAfterTheyClose) {
    Korvel::Testing::GameText game;
    // This menu takes the place of the fixture's popup at index 0, where the context looks for it.
    // The reacter path "#" means the popup's own object, which also holds the TestReacter.
    game.flow["extraMenus"] = R"([{"InterstitialPopup": {"pauseGameOnDisplay": true, "resumeGameOnClose": true,
        "buttonParent": "#Continue", "moneyParent": "#Money", "_money": 25, "interstitialPopupOnCloseReacters": ["#"]},
        "TestReacter": {},
        "children": {"Continue": {"UIItem": {"buttons": ["#Go"]}, "children": {"Go": {"Button": {}}}},
                     "Money": {"UIItem": {"texts": ["#Amount"]}, "children": {"Amount": {"Text": {}}}}}}])";
    // A first time of 0 makes an interstitial available right away, without running the clock.
    BootWith(R"({"popup": "true", "first": 0})", true, game);
    Step();
    std::vector<std::string> log;
    const Ref<InterstitialPopup> popup = Flow().extraMenus[0].GetTypedSafe<InterstitialPopup>();
    popup->GetComponent<TestReacter>()->log = &log;

    Time::SetScale(0.5f);
    Context().ShowInterstitial("end");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(popup->moneyParent->TryGetText(0)->GetText(), "25");
    // Logs where the ad would play, so the list below shows that the reacter comes first.
    popup->SetCloseAction(Unbound([&] { log.push_back("ad"); }));
    popup->buttonParent->buttons[0].button->onClick();
    EXPECT_EQ(log, (std::vector<std::string>{"reacter while open", "ad"}));
    // Closing sets the scale to 1; it doesn't return to the 0.5 from before the popup.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NE(popup->CurrentState(), BaseMenu::State::Open);
}

}  // namespace
}  // namespace Korvel::Ads
