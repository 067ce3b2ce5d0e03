/*
 * Moves wallets and tagged colliders onto units that carry a popup opener, and checks when the
 * popup opens, what it shows, where it floats and when it closes. The fixture reaches a menu
 * through the opener's reference and the opener's menu manager. Contacts need a few steps to come
 * through, so the tests step the world between moving something and looking at the result.
 */
#include "engine/render/camera.h"
#include "engine/ui/widgets/button.h"
#include "idle/popups/popup_opener.h"
#include "idle/popups/unit_upgrade_popup.h"
#include "unit_test.h"

namespace Korvel::IdleGame::Testing {
namespace {

using UI::PopupOpener;
using UI::UnitUpgradePopup;

/// Units with an opener child whose popup is "test/popup", a `UnitUpgradePopup`, or "test/plain", a bare menu.
class Popups : public UnitTest {
protected:
    // Registers the units test/unit-popup and test/unit-plain, which differ only in the menu their
    // opener names. In the popup, Row is inactive because it serves costCollection as the template
    // for its rows.
    void AddAssets() override {
        UnitTest::AddAssets();
        Assets().AddText("test/popup", R"({"UnitUpgradePopup": {"costCollection": {"itemRes": "#Row"},
            "maxedLabel": "#Maxed", "upgradeButton": "#Upgrade", "notEnoughMoneyEffect": "#Sad"},
            "children": {"Panel": {"children": {"Row": {"active": false, "UIItem": {"texts": ["#Amount"]},
                "children": {"Amount": {"Text": {}}}}}}, "Maxed": {}, "Upgrade": {"Button": {}},
                "Sad": {"CountingEffect": {}}}})");
        Assets().AddText("test/plain", R"({"BaseMenu": {}})");
        for (const char* menu : {"popup", "plain"}) {
            Assets().AddText(std::string("test/unit-") + menu,
                             UnitTemplate("Stop", Stand("Opener", fmt::format(R"("PopupOpener": {{"contextOwner": "#",
                                 "reference": {{"menuRes": "test/{}"}}}})",
                                                                              menu))));
        }
    }
    PopupOpener& Opener(std::size_t index = 0) const {
        return *Spawner(index).Instance()->GetComponentInChildren<PopupOpener>();
    }
    Ref<Korvel::UI::BaseMenu> Menu(std::size_t index = 0) const {
        return Opener(index).reference.GetInstance(*Opener(index).MenuManager());
    }
    bool Shown(std::size_t index = 0) const { return Menu(index)->CurrentState() == Korvel::UI::BaseMenu::State::Open; }
    // The cast fits units made from test/unit-popup only; the menu of test/unit-plain is a bare
    // BaseMenu.
    UnitUpgradePopup& Popup() const { return *Menu().As<UnitUpgradePopup>(); }
};

TEST_F(Popups, AWalletOpensThePopupAndTheFirstToLeaveClosesIt) {
    BootLevel({Unit("unit", "test/unit-popup")});
    EXPECT_EQ(Opener().TriggerTag(), "WalletComponent");
    // The stranger has the right tag and a trigger but no wallet, so the tag alone must not open
    // the popup.
    const auto stranger = Spawn(R"({"tag": "WalletComponent", "BoxCollider": {"isTrigger": true},
        "RigidBody": {"isKinematic": true}})",
                                {.parent = Player().GetTransform()});
    Step(5);
    EXPECT_FALSE(Opener().IsOpen());

    WalletComponent& wallet = MakeWallet(15);
    StepOn(wallet);
    Step(5);
    EXPECT_TRUE(Opener().IsOpen());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Popup().Unit(), Spawner().UnitInstance());
    EXPECT_EQ(Rows(Popup().costCollection), std::vector<std::string>{"20"});

    // The wallet holds 15 and the upgrade costs 20, so this click buys nothing and plays the
    // effect once.
    Popup().upgradeButton->onClick();
    EXPECT_EQ(Spawner().Rank(), 0);
    EXPECT_EQ(Popup().GetComponentInChildren<CountingEffect>()->plays, 1);
    // The wallet now holds 15 + 50 = 65. As 15 remain after both upgrades, they cost 50 together:
    // 20 for the first and 30 for the second.
    wallet.Change({0, 50}, "");
    Popup().upgradeButton->onClick();
    Popup().upgradeButton->onClick();
    EXPECT_EQ(Spawner().Rank(), 2);
    EXPECT_EQ(wallet.GetAmount(0), 15);
    // At the highest rank the label takes the place of the button.
    EXPECT_TRUE(Popup().maxedLabel->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(Popup().upgradeButton->GetSceneObject().IsActiveSelf());

    StepOff(wallet);
    Step(5);
    EXPECT_FALSE(Opener().IsOpen());
    EXPECT_FALSE(Shown());
}

TEST_F(Popups, AnOpenPopupFloatsBetweenTheCameraAndItsOpener) {
    BootLevel({Unit("unit", "test/unit-popup")});
    WalletComponent& wallet = MakeWallet(15);
    StepOn(wallet);
    Step(5);
    ASSERT_TRUE(Opener().IsOpen());
    // The camera's JSON below repeats this position, so the two must be changed together.
    const Vector3 eye(3, 4, -10);
    const Vector3 opener = Opener().GetTransform().Position();
    for (const bool orthographic : {true, false}) {
        const auto camera = Spawn<Camera>(fmt::format(R"({{"Camera": {{"orthographic": {}, "priority": 5}},
            "position": [3, 4, -10]}})",
                                                      orthographic));
        Popup().cameraOffset = 2;
        Step(1);
        // In front of the camera, 2 from it along its view or along the line to the opener.
        const Vector3 expected =
            orthographic ? Vector3(opener.x, opener.y, eye.z + 2) : eye + (opener - eye).Normalized() * 2;
        EXPECT_LT((Popup().GetTransform().Position() - expected).Magnitude(), 1e-4f) << orthographic;
        EXPECT_LT((Popup().GetTransform().Forward() - camera->GetTransform().Forward()).Magnitude(), 1e-4f);
        // The camera goes before the next round, so that two of equal priority never compete.
        Destroy(camera->GetSceneObject());
        Step(1);
    }
}

TEST_F(Popups, AMenuWithoutPopupPartsStillShowsAndClosesWithItsOpener) {
    BootLevel({Unit("unit", "test/unit-plain")});
    // The tag depends on the menu: UnitUpgradePopup asks for a wallet, while a bare BaseMenu
    // leaves it at PopupTrigger, and any collider with that tag will do.
    EXPECT_EQ(Opener().TriggerTag(), "PopupTrigger");
    const auto token = Spawn(R"({"tag": "PopupTrigger", "BoxCollider": {"isTrigger": true},
        "RigidBody": {"isKinematic": true}})",
                             {.parent = Player().GetTransform()});
    Step(5);
    ASSERT_TRUE(Opener().IsOpen());
    EXPECT_TRUE(Shown());
    // Kept in a variable because Menu() looks the opener up in the unit's instance, which is about
    // to be hidden.
    const Ref<Korvel::UI::BaseMenu> menu = Menu();

    Spawner().SetVisible(false);
    Step(5);
    EXPECT_NE(menu->CurrentState(), Korvel::UI::BaseMenu::State::Open);
}

TEST_F(Popups, AssigningAPopupKeepsTheReferenceAndTheUnit) {
    BootLevel({Unit("unit", "test/unit-popup"), Unit("other")});
    const auto trigger = Spawn<Collider>(R"({"BoxCollider": {"isTrigger": true}})",
                                         {.parent = Player().GetTransform(), .position = Vector3(20, 0, 0)});
    UI::PopupReference<Korvel::UI::BaseMenu> none;
    // An empty reference names no menu, so no opener is assigned.
    EXPECT_FALSE(PopupOpener::AssignPopup(*trigger, Spawner(1).UnitInstance(), none));

    // The new opener combines the first unit's reference with the second unit: it leads to the
    // same menu instance as the first opener, yet reports the other unit.
    const Ref<PopupOpener> assigned = PopupOpener::AssignPopup(*trigger, Spawner(1).UnitInstance(), Opener().reference);
    ASSERT_TRUE(assigned);
    Step(2);
    EXPECT_EQ(assigned->Unit(), Spawner(1).UnitInstance());
    EXPECT_EQ(assigned->reference.GetInstance(*assigned->MenuManager()), Menu());
    EXPECT_EQ(assigned->TriggerTag(), "WalletComponent");
}

}  // namespace
}  // namespace Korvel::IdleGame::Testing
