#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/text.h"
#include "foundation/reuse/a_reusable_item.h"
#include "frame/progress/a_game_progress.h"
#include "frame/wallet/multiple_cost_panel.h"
#include "frame/wallet/ui_money_extension.h"
#include "frame/wallet/wallet_component.h"
#include "idle/register_types.h"
#include "idle/units/unit_spawner_component.h"
#include "support/game_test.h"

namespace Korvel::IdleGame::Testing {

/// Notes when its rank is enabled and disabled.
class RankProbe final : public Component, public IUnitRank {
public:
    static void Describe(Fields<RankProbe>&) {}
    void Start(const Core::InitArgs&) override { events.push_back("start"); }
    void OnRankEnable(IUnit&, int rank) override { events.push_back("on " + std::to_string(rank)); }
    void OnRankDisable() override { events.push_back("off"); }
    std::vector<std::string> events;
};

/// Counts its plays.
class CountingEffect final : public AReusableItem {
public:
    static void Describe(Fields<CountingEffect>&) {}
    void Stop() override { ++stops; }
    void StopImmediately() override {}
    bool IsActive() const override { return false; }
    int plays = 0;
    int stops = 0;

protected:
    void OnPlay() override { ++plays; }
};

/// The level component "Purse": publishes a wallet of `gems` as the level's main wallet.
class Purse final : public Core::BaseComponent {
public:
    static void Describe(Fields<Purse>& fields) { fields.Base<BaseComponent>().Add("gems", &Purse::gems); }
    void Start(const InitArgs& args) override {
        auto& player = dynamic_cast<HyperCasualSetup::BaseLevelPlayer&>(*args.player);
        SceneObject& object = SceneObject::Create("Purse", player.GetTransform());
        wallet = WalletComponent::Create(player, object, Assets().Load<HyperCasualSetup::ItemSet>("test/gems"), false);
        wallet->EnsureInitialization().Change({0, gems}, "");
        UI::UIMoneyExtension::SetMainWallet(player, *wallet);
    }
    static AssetStore& Assets() { return AssetStore::Current(); }
    int gems = 0;
    Ref<WalletComponent> wallet;
};

/// Plays idle levels through the flow, with the currency set "test/gems" and units of three ranks priced 10, 20 and
/// 30 gems ("test/unit"; "test/loop" and "test/last" differ in what follows the last rank). A unit carries a
/// `RankProbe` on its rank 2, and a `CountingEffect` as its upgrade effect.
class UnitTest : public Korvel::Testing::GameTest {
protected:
    UnitTest() : GameTest(RegisterIdleTypes) {}

    void SetUp() override { AddAssets(); }

    /// Quits, and starts a new world on the same save.
    void RestartGame() {
        Restart();
        AddAssets();
    }

    virtual void AddAssets() {
        Assets().Types().Add<RankProbe>("RankProbe").Add<CountingEffect>("CountingEffect");
        AddKind<Korvel::Testing::Probe>("Probe");
        AddKind<Purse>("Purse");
        Assets().AddText("test/gems", R"({"type": "ItemSet", "stackable": true, "items": [{"name": "Gem"}]})");
        for (const auto& [name, style] : {std::pair{"unit", "Stop"}, {"loop", "Loop"}, {"last", "ApplyLastLevel"}}) {
            Assets().AddText(std::string("test/") + name, UnitTemplate(style));
        }
    }

    /// `extra` adds children; `price` is that of rank 1.
    static std::string UnitTemplate(const std::string& style, const std::string& extra = "", int price = 20) {
        return fmt::format(R"({{"AnimationBasedUnit": {{"upgradeStyle": "{}", "upgradeEffect": "#Effect", "ranks": [
            {{"cost": {{"set": "test/gems", "items": [[0, 10]]}}}},
            {{"cost": {{"set": "test/gems", "items": [[0, {}]]}}}},
            {{"cost": {{"set": "test/gems", "items": [[0, 30]]}}, "rankComponent": "#Rank2"}}]}},
            "children": {{"Effect": {{"CountingEffect": {{}}}}, "Rank2": {{"RankProbe": {{}}}}{}}}}})",
                           style, price, extra);
    }
    /// A placed unit spawner.
    static std::string Unit(const std::string& name, const std::string& res = "test/unit",
                            const std::string& fields = "") {
        return fmt::format(R"("{}": {{"type": "UnitSpawnerComponent", "res": "{}"{}}})", name, res, fields);
    }
    /// Boots a game whose one level holds these components, and runs until the units have shown up.
    void BootLevel(const std::vector<std::string>& components) {
        Boot({.levels = {"{" + fmt::format("{}", fmt::join(components, ", ")) + "}"}, .levelType = "BaseLevel"});
        Step(3);
    }
    UnitSpawnerData& Spawner(std::size_t index = 0) const { return Placed<UnitSpawnerData>(index); }
    IUnit& TheUnit(std::size_t index = 0) const { return *Spawner(index).UnitInstance(); }
    int Effects(std::size_t index = 0) const {
        return Spawner(index).Instance()->GetComponentInChildren<CountingEffect>()->plays;
    }
    std::vector<std::string>& RankEvents(std::size_t index = 0) const {
        return Spawner(index).Instance()->GetComponentInChildren<RankProbe>()->events;
    }
    /// A child of a unit template: a 2 by 2 by 2 trigger with `component`, and a panel of price rows.
    static std::string Stand(const std::string& name, const std::string& component) {
        return fmt::format(R"(, "{}": {{"BoxCollider": {{"size": 2, "isTrigger": true}}, {},
            "children": {{"Panel": {{"children": {{"Row": {{"active": false, "UIItem": {{"texts": ["#Amount"]}},
                "children": {{"Amount": {{"Text": {{}}}}}}}}}}}}}}}})",
                           name, component);
    }
    /// A wallet of gems, with a trigger, standing off to the side.
    WalletComponent& MakeWallet(int gems, const std::string& name = "Wallet") {
        const auto object = Spawn(R"({"BoxCollider": {"isTrigger": true}, "RigidBody": {"isKinematic": true}})",
                                  {.parent = Player().GetTransform(), .position = Vector3(10, 0, 0)});
        object->SetName(name);
        WalletComponent& wallet =
            WalletComponent::Create(Player(), *object, Assets().Load<HyperCasualSetup::ItemSet>("test/gems"), false);
        wallet.EnsureInitialization().Change({0, gems}, "");
        return wallet;
    }
    static void StepOn(WalletComponent& wallet) { wallet.GetTransform().SetPosition({}); }
    static void StepOff(WalletComponent& wallet) { wallet.GetTransform().SetPosition({10, 0, 0}); }
    /// The texts of a panel's shown rows.
    static std::vector<std::string> Rows(const UI::MultipleCostPanel& panel) {
        std::vector<std::string> rows;
        for (int i = 0; i < panel.Count(); ++i) rows.push_back(panel[i]->TryGetText(0)->GetText());
        return rows;
    }
    HyperCasualSetup::ItemCluster Gems(int count) const {
        HyperCasualSetup::ItemCluster gems(Assets().Load<HyperCasualSetup::ItemSet>("test/gems"));
        gems.Add(0, count);
        return gems;
    }
};

}  // namespace Korvel::IdleGame::Testing
