#pragma once

#include <string>
#include <vector>

#include "foundation/reuse/a_reusable_item.h"
#include "frame/progress/a_game_progress.h"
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

/// Plays idle levels through the flow, with the currency set "test/gems" and units of three ranks priced 10, 20 and
/// 30 gems ("test/unit"; "test/loop" and "test/last" differ in what follows the last rank). A unit carries a
/// `RankProbe` on its rank 2, and a `CountingEffect` as its upgrade effect.
class UnitTest : public Korvel::Testing::GameTest {
protected:
    UnitTest() : GameTest(RegisterIdleTypes) { AddAssets(); }

    /// Quits, and starts a new world on the same save.
    void RestartGame() {
        Restart();
        AddAssets();
    }

    virtual void AddAssets() {
        Assets().Types().Add<RankProbe>("RankProbe").Add<CountingEffect>("CountingEffect");
        AddKind<Korvel::Testing::Probe>("Probe");
        Assets().AddText("test/gems", R"({"type": "ItemSet", "stackable": true, "items": [{"name": "Gem"}]})");
        for (const auto& [name, style] : {std::pair{"unit", "Stop"}, {"loop", "Loop"}, {"last", "ApplyLastLevel"}}) {
            Assets().AddText(std::string("test/") + name, UnitTemplate(style));
        }
    }

    static std::string UnitTemplate(const std::string& style, const std::string& extra = "") {
        return fmt::format(R"({{"AnimationBasedUnit": {{"upgradeStyle": "{}", "upgradeEffect": "#Effect", "ranks": [
            {{"cost": {{"set": "test/gems", "items": [[0, 10]]}}}},
            {{"cost": {{"set": "test/gems", "items": [[0, 20]]}}}},
            {{"cost": {{"set": "test/gems", "items": [[0, 30]]}}, "rankComponent": "#Rank2"}}]}},
            "children": {{"Effect": {{"CountingEffect": {{}}}}, "Rank2": {{"RankProbe": {{}}}}{}}}}})",
                           style, extra);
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
    HyperCasualSetup::ItemCluster Gems(int count) const {
        HyperCasualSetup::ItemCluster gems(Assets().Load<HyperCasualSetup::ItemSet>("test/gems"));
        gems.Add(0, count);
        return gems;
    }
};

}  // namespace Korvel::IdleGame::Testing
