/*
 * Plays a whole sample battle without input and checks how it went. The test loads the scene,
 * waits for the level to start, then hooks into each unit's damage callback and steps the world
 * until one team has won. Facts that hold only for a moment, such as a unit's position or a
 * visible health bar, are gathered on every check along the way; the outcome is read at the end.
 */
#include "engine/assets/scene_load.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text.h"
#include "frame/overlays/health_bars.h"
#include "frame/overlays/off_screen_indicator_canvas.h"
#include "kits/war/ai_attacks.h"
#include "level/player/level_player.h"
#include "samples/register_types.h"
#include "samples/team_battle.h"
#include "support/test_world.h"

namespace Korvel::Samples {
namespace {

class BattleSampleTest : public Testing::WorldTest {
protected:
    // The sample types have to be registered with the world for the scene to load.
    BattleSampleTest() : WorldTest(RegisterSampleTypes) {}

    // Collects afresh on each call and takes active units only, so the list can shrink during the
    // battle.
    static std::vector<Ref<War::Character>> Units() {
        std::vector<Ref<War::Character>> units;
        for (const auto& root : Scene::Current().Roots()) {
            for (const auto& unit : root->GetComponentsInChildren<War::Character>(Search::ActiveOnly))
                units.push_back(unit);
        }
        return units;
    }
};

TEST_F(BattleSampleTest, TwoTeamsWalkRoundTheWallAndFightWithSwordsAndBowsUntilOneIsLeft) {
    LoadScene("samples/kits/battle");
    Step();
    const auto player = Scene::Current().Roots().back()->GetComponent<Core::LevelPlayer>();
    ASSERT_TRUE(RunUntil([&] { return player->IsLevelStarted(); }, 2));
    TeamBattleData& battle = *player->AllComponentsOfType<TeamBattleData>().at(0);

    Step();
    int swordHits = 0, arrowHits = 0, barsShown = 0;
    for (const auto& unit : Units()) {
        unit->onTakeDamage = Bind(unit, [&](War::Character&, const War::DamageData& hit) {
            // The attacker may be no character, which leaves this null and the hit uncounted.
            const auto attacker = hit.Attacker.As<War::Character>();
            if (attacker && attacker->GetComponentInChildren<War::AIMeleeAttackComponent>()) ++swordHits;
            if (attacker && attacker->GetComponentInChildren<War::AIRangeAttackComponent>()) ++arrowHits;
        });
    }
    EXPECT_EQ(UI::OffScreenIndicatorCanvas::GetCanvas(*player)->IndicatorList().size(), 8u);

    const auto bars = player->GetComponentInChildren<UI::HealthBarCanvas>();
    bool throughTheWall = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& unit : Units()) {
                const Vector3 at = unit->GetTransform().Position();
                // Tests a box around the wall: a unit at x 4, z 0.2 has gone through it, one at x
                // 4.5, z 0 is walking round its end.
                throughTheWall |= std::abs(at.z) < 0.45f && std::abs(at.x) < 4.3f;
            }
            // Keeps the peak, since the number of bars shown at the end says nothing about the
            // fight.
            barsShown = std::max(barsShown, bars->healthBars.Count());
            return battle.Winner() >= 0;
        },
        180));
    EXPECT_FALSE(throughTheWall);
    EXPECT_GT(swordHits, 0);
    EXPECT_GT(arrowHits, 0);
    EXPECT_GT(barsShown, 0);
    // Arrows still in flight when the last enemy falls must not take the winners down with it.
    RunFor(4);
    // The teams are 0 and 1, so 1 minus the winner is the loser.
    EXPECT_EQ(battle.Alive(1 - battle.Winner()), 0);
    EXPECT_GT(battle.Alive(battle.Winner()), 0);
    const auto board = player->GetSceneObject().GetComponentsInChildren<UI::Text>();
    EXPECT_TRUE(std::ranges::any_of(board, [&](const Ref<UI::Text>& text) {
        return text->GetText() == battle.teams[static_cast<std::size_t>(battle.Winner())].name + " wins";
    })) << "The scoreboard names the winner.";
}

}  // namespace
}  // namespace Korvel::Samples
