/*
 * Checks the widgets around the upgrade menu: when an ad is offered, which analytics events
 * surround its claim, that a click is passed on once, and that saved values read back. The ad
 * tests boot with `RecordingContext`, which keeps a claim open until the test calls the stored
 * callback, so each result can be tried in turn. `BootRecording` must run before `menu`, `handler`
 * or `Recording` is used; the other tests spawn their widget themselves or play a level.
 */
#include "economy/analytics/ad_manager_interface.h"
#include "engine/ui/widgets/button.h"
#include "frame/context/game_context.h"
#include "frame/items/item_set.h"
#include "game/shooter/widgets/incremental_ad_handler.h"
#include "game/shooter/widgets/save_binary_helper.h"
#include "game/shooter/widgets/small_widgets.h"
#include "shooter_test.h"

namespace Korvel::Shooter::Testing {
namespace {

using HyperCasualSetup::ClaimResult;
using ::testing::ElementsAre;

/// Records its analytics events, and holds each claim until the test answers it.
class RecordingContext final : public HyperCasualSetup::GameContext {
public:
    static void Describe(Fields<RecordingContext>& fields) { fields.Base<GameContext>(); }

    // Claims and events share one log, so their order can be checked too. There is room for a
    // single callback: a second claim made before the first is answered would replace it.
    void ClaimReward(const std::string& eventName, Callback<void(ClaimResult)> onStateChanged) override {
        log.push_back("claim " + eventName);
        pendingClaim = std::move(onStateChanged);
    }
    void FireAnalyticsEvent(const std::string& eventName, const EventParameters&, int) override {
        log.push_back(eventName);
    }

    std::vector<std::string> log;
    Callback<void(ClaimResult)> pendingClaim;
};

class WidgetsTest : public ShooterTest {
protected:
    WidgetsTest() {
        Assets().Types().Add<RecordingContext>("RecordingContext");
        // "speed" costs more than a new game's balance holds, while "free" has no cost at all; the
        // offer tests need one of each.
        Assets().AddText("test/upgrades", R"({"type": "ItemSet", "stackable": true,
                                              "items": [{"name": "speed", "cost": 10}, {"name": "free"}]})");
    }

    void BootRecording() {
        // The context is chosen by the type name added in the constructor. Booting comes first, as
        // the menu is registered with the running flow.
        Boot({.contextType = "RecordingContext", .levelType = "BaseLevel"});
        menu = OpenUpgradeMenu("test/upgrades", R"("IncrementalAdHandler": {})");
        handler = menu->GetComponent<Yarnith::IncrementalAdHandler>();
    }
    RecordingContext& Recording() const { return *context.As<RecordingContext>(); }
    HyperCasualSetup::ItemPath Item(int id) const {
        return {Assets().Load<HyperCasualSetup::ItemSet>("test/upgrades"), id};
    }

    Ref<HyperCasualSetup::UI::IncrementalMenu> menu;
    Ref<Yarnith::IncrementalAdHandler> handler;
};

TEST_F(WidgetsTest, TheAdOfferWaitsForTheFlagOnAnUpgradesFirstStep) {
    BootRecording();
    EXPECT_EQ(menu->AddHandler(), Ref<HyperCasualSetup::UI::IncrementalMenu::IAddHandler>(handler));
    // The last argument is the step, counted from 0. The first step waits for the saved flag even
    // when the balance is too low; the second is offered without it.
    EXPECT_FALSE(handler->ShouldOfferAdd(*menu, Item(0), 0));
    EXPECT_TRUE(handler->ShouldOfferAdd(*menu, Item(0), 1)) << "Too poor for the second step.";
    EXPECT_FALSE(handler->ShouldOfferAdd(*menu, Item(1), 1)) << "A free step needs no ad.";
    Progress().SetBool(std::string(Yarnith::IncrementalAdHandler::can_show_ad_key), true);
    EXPECT_TRUE(handler->ShouldOfferAdd(*menu, Item(0), 0));
}

TEST_F(WidgetsTest, TheAdFunnelIsReportedAroundTheClaimsResult) {
    BootRecording();
    const auto show = [&](ClaimResult answer) {
        Recording().log.clear();
        handler->ShowAdd(*menu, Item(0), 1,
                         Unbound([this](bool earned) { Recording().log.push_back(earned ? "earned" : "not earned"); }));
        // Empties the slot before the callback runs, so an answer can't be given twice and a claim
        // made inside the callback would be kept.
        std::exchange(Recording().pendingClaim, {})(answer);
        return Recording().log;
    };
    EXPECT_THAT(show(ClaimResult::Claimed),
                ElementsAre("rev_incremental_increase_speed", "claim incremental_increase_speed_started",
                            "incremental_increase_speed_completed", "earned"));
    // The first two entries are the same for every result, so only what follows the claim is
    // spelled out from here on.
    EXPECT_THAT(show(ClaimResult::Failed),
                ElementsAre(testing::_, testing::_, "incremental_increase_speed_failed", "not earned"));
    // The order differs from a failure: here the caller hears the result first and the event
    // follows.
    EXPECT_THAT(show(ClaimResult::Canceled),
                ElementsAre(testing::_, testing::_, "not earned", "incremental_increase_speed_skipped"));
    // In the editor a cancelled claim counts as earned and no skip is reported. It is set last
    // because it would change the cancelled case above.
    World::Get<Telemetry::RunMode>().editor = true;
    EXPECT_THAT(show(ClaimResult::Canceled), ElementsAre(testing::_, testing::_, "earned"));
}

TEST_F(WidgetsTest, ATapExtensionRaisesOneEventPerTapHoweverOftenItsMenuOpens) {
    BootRecording();
    const auto extension = Spawn<CheckTapExtension>(R"({"Button": {}, "CheckTapExtension": {}})");
    int clicks = 0;
    extension->clicked += Unbound([&] { ++clicks; });
    // The second call stands for the menu opening again; if each one added another listener, a
    // single tap would count twice.
    extension->Prepare(*menu);
    extension->Prepare(*menu);
    extension->GetComponent<UI::Button>()->onClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AnAdButtonPassesEachClickOnOnceHoweverOftenItIsEnabled) {
    const auto link =
        Spawn<Farlisk::IncrementalAdButton>(R"({"IncrementalAdButton": {"sender": "#Sender", "reciver": "#Receiver"},
        "children": {"Sender": {"Button": {}}, "Receiver": {"Button": {}}}})");
    int clicks = 0;
    link->reciver->onClick += Unbound([&] { ++clicks; });
    // Off, on, and on again while already on: each enabling could add a listener, and the single
    // click below must still arrive once.
    link->SetEnabled(false);
    link->SetEnabled(true);
    link->SetEnabled(true);
    link->sender->onClick();
    EXPECT_EQ(clicks, 1);
    // Disabling has to cut the link, so the next click on the sender leaves the count at 1.
    link->SetEnabled(false);
    link->sender->onClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, SavedValuesReadBackAndAnUnsavedKeyReadsAsDefault) {
    // `Player` is where the values are saved, and it needs a running game.
    PlayLevel();
    SaveBinaryHelper::Save(Player(), "upgrade", IncrementValue{3, 2.5f});
    SaveBinaryHelper::SaveList(Player(), "levels", std::vector<int>{4, 1, 7});
    const auto upgrade = SaveBinaryHelper::Load<IncrementValue>(Player(), "upgrade");
    EXPECT_EQ(upgrade.index, 3);
    EXPECT_EQ(upgrade.value, 2.5f);
    EXPECT_THAT(SaveBinaryHelper::LoadList<int>(Player(), "levels"), ElementsAre(4, 1, 7));
    // A key that was never saved gives a default value or an empty list rather than an error, so
    // callers can load without asking first.
    EXPECT_EQ(SaveBinaryHelper::Load<IncrementValue>(Player(), "never").index, 0);
    EXPECT_TRUE(SaveBinaryHelper::LoadList<int>(Player(), "never").empty());
}

}  // namespace
}  // namespace Korvel::Shooter::Testing
