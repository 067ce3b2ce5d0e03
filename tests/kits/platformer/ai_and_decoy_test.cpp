/*
 * Tests an AI that picks weighted rules by the area its target stands in, and a decoy module whose
 * decoys run such an AI. Rules and decoy settings are written as JSON, added as text assets, and
 * then named by path in what is spawned or loaded. Characters are reset into one shared game
 * setup, with the AI or caster on team 0 and enemies on team 1, because that is how they come to
 * see each other as enemies. After that the tests step physics and read the rule, the input or the
 * number of active characters.
 */
#include "kits/platformer/ai/area_based_ai.h"
#include "kits/platformer/combat/range_attack.h"
#include "kits/platformer/platformer_world.h"
#include "level/setup/game_setup.h"

namespace Korvel::Platformer::Character {
namespace {

class AreaBasedAITest : public Testing::PlatformerWorld {
protected:
    /// A character with an AI on a child object, run by `rules`, whose default is to stand still.
    Character2D& SpawnBrain(Vector3 position, std::string_view rules, bool enabled = true) {
        // The data has to be added before the spawn, since the child's JSON names it by the path
        // that LastText returns.
        AddText(fmt::format(R"({{"type": "AreaBasedAIData", "rules": [{}], "defaultActions": {{"actions": [
                                    {{"type": "WalkInputX", "_actionParameter": 0}}]}}}})",
                            rules));
        Character2D& character = SpawnCharacter(
            position, R"(, "_controlModules": {"_objects": ["#Brain:AreaBasedAI"]})",
            fmt::format(R"(, "children": {{"Brain": {{"AreaBasedAI": {{"data": "{}", "enabled": {}}}}}}})", LastText(),
                        enabled));
        character.Reset(*setup, 0);
        return character;
    }
    /// The path of the text added last.
    std::string LastText() { return fmt::format("{}", _last); }
    // Hides the base method to remember the path. A second text replaces it, so use LastText
    // before adding another.
    void AddText(std::string json) { _last = WorldTest::AddText(std::move(json)); }

    Character2D& SpawnEnemy(Vector3 position) {
        Character2D& enemy = SpawnCharacter(position);
        enemy.Reset(*setup, 1);
        return enemy;
    }

    // Held by the fixture so that both teams get the very same setup.
    std::shared_ptr<GameSetup> setup = GameSetup::NewSetup(false);

private:
    std::string _last;
};

TEST_F(AreaBasedAITest, AnEnemyInARuleAreaStartsItsActionsAndAFinishedRuleReturnsToTheDefault) {
    // An area is x, y, width and height: this one spans x from 1 to 7 and y from -2 to 4. An enemy
    // at x = 4 is inside and one at -3 is not.
    Character2D& ai = SpawnBrain({0, 0.01f, 0}, R"({"area": [1, -2, 6, 6], "weight": 1, "actions": {"actions": [
        {"type": "WalkInputX", "_actionParameter": 1}, {"type": "ActionPress", "_actionParameter": -10},
        {"type": "WaitTime", "_actionParameter": 0.2}, {"type": "JumpEnd"},
        {"type": "WaitWhileTargetInside", "_actionParameter": 10}]}})");
    const auto& brain = *ai.GetComponentInChildren<AreaBasedAI>();
    RunPhysicsFor(0.1f);
    // -1 means that no rule is running and the default actions are in charge.
    EXPECT_EQ(brain.CurrentRuleId(), -1);

    Character2D& enemy = SpawnEnemy({4, 0.01f, 0});
    StepPhysics(3);
    EXPECT_EQ(brain.CurrentRuleId(), 0);
    EXPECT_EQ(ai.Input().Target(), Ref<Character2D>(enemy));
    EXPECT_EQ(ai.Input().MoveInput.x, 1) << "Towards the target.";
    EXPECT_TRUE(ai.Input().Jump.Value());

    // Longer than the 0.2 seconds of WaitTime, so JumpEnd has let the button go and the rule is on
    // its last action.
    RunPhysicsFor(0.3f);
    EXPECT_FALSE(ai.Input().Jump.Value());
    EXPECT_EQ(brain.CurrentRuleId(), 0) << "Waiting while the target stays inside.";

    // Once the target has left the area, the rule ends and the default stands the character still.
    enemy.SetPosition({-3, 0.01f, 0});
    StepPhysics(3);
    EXPECT_EQ(brain.CurrentRuleId(), -1);
    EXPECT_EQ(ai.Input().MoveInput.x, 0);
}

TEST_F(AreaBasedAITest, RulesAreChosenByWeight) {
    // Each rule ends in the step that chose it, and the next choice comes two steps later.
    constexpr std::string_view actions = R"("actions": {"actions": [{"type": "WaitTime"}]})";
    Character2D& ai = SpawnBrain({0, 0.01f, 0}, fmt::format(R"({{"area": [-5, -5, 10, 10], "weight": 1, {0}}},
                                                             {{"area": [-5, -5, 10, 10], "weight": 3, {0}}})",
                                                            actions));
    // Inside both areas, so nothing but the weights tells the two rules apart.
    SpawnEnemy({2, 0.01f, 0});
    const auto& brain = *ai.GetComponentInChildren<AreaBasedAI>();
    int chosen[2] = {};
    for (int step = 0; step < 800; ++step) {
        StepPhysics();
        // Counts the steps that show a rule; it is the ratio that matters, not the total.
        if (brain.CurrentRuleId() >= 0) ++chosen[brain.CurrentRuleId()];
    }
    ASSERT_GT(chosen[0] + chosen[1], 300);
    // Weight 3 out of 1 + 3 gives 0.75. Over 400 choices the standard deviation is about 0.02, so
    // 0.07 leaves room for roughly three of them.
    EXPECT_NEAR(chosen[1] / float(chosen[0] + chosen[1]), 0.75f, 0.07f);
}

TEST_F(AreaBasedAITest, TargetsBeyondTheReleaseAreaAreDroppedAndWalkingIsTruncated) {
    // The rule's area starts at x = 20, far from the enemy's first two places, so this test
    // watches the target list and not the rules.
    Character2D& ai = SpawnBrain({0, 0.01f, 0}, R"({"area": [20, -2, 2, 4], "weight": 1})");
    const auto& brain = *ai.GetComponentInChildren<AreaBasedAI>();
    Character2D& enemy = SpawnEnemy({8, 0.01f, 0});
    StepPhysics(3);
    EXPECT_EQ(brain.Targets().size(), 1u);
    enemy.SetPosition({12, 0.01f, 0});
    StepPhysics(2);
    EXPECT_EQ(brain.Targets().size(), 1u) << "Between the detection and release areas it stays a target.";
    enemy.SetPosition({40, 0.01f, 0});
    StepPhysics(2);
    EXPECT_TRUE(brain.Targets().empty());

    AreaBasedAIData::Action walk{.type = AreaBasedAIData::ActionType::WalkInputX, ._actionParameter = 0.8f};
    // 0.8 is cut down to 0, not rounded to 1.
    EXPECT_EQ(walk.ActionParameterI(), 0);
    EXPECT_EQ(walk.ToString(), "WalkInputX");
}

class DecoyTest : public AreaBasedAITest {
protected:
    DecoyTest() {
        // The cast has three parts of 0.1 seconds, 0.3 in all, while the decoy lives for 1 second.
        AddText(R"({"type": "DecoyModuleData", "duration": 1, "defansMultiplayer": 2, "spawnVelocity": [-2, 3],
                    "castDurations": {"splitterId": "cast", "durations": [0.1, 0.1, 0.1]}})");
        data = Assets().Load<DecoyModuleData>(LastText());
    }

    // The caster's own AI is switched off, so it casts when the test says so. Its health of 10 is
    // what the decoy's is later told apart by.
    Character2D& SpawnCaster() {
        Character2D& caster = SpawnCharacter(
            {0, 0.01f, 0},
            R"(, "_animation": "#:AnimatorAdapter", "_health": {"_max": 10},
                 "_controlModules": {"_objects": ["#Brain:AreaBasedAI"]})",
            R"(, "CharacterMappings": {"animations": [{"hash": "cast", "spliter": {"animation": 0, "divisions": [
                   [0.1, 0.3], [0.1, 0.6], [0.1, 1]]}}]},
                "AnimatorAdapter": {"animator": ".", "animations": ["cast"]},
                "Animator": {"controller": {"states": {"cast": {"length": 1}}}},
                "children": {"Brain": {"AreaBasedAI": {"enabled": false}}})");
        caster.Reset(*setup, 0);
        return caster;
    }
    int ActiveCharacters() const {
        // Tests for active characters because a character can exist in the scene without taking
        // part.
        return static_cast<int>(std::ranges::count_if(Scene::FindComponents<Character2D>(),
                                                      [](const Ref<Character2D>& c) { return c->Active(); }));
    }

    Ref<DecoyModuleData> data;
};

TEST_F(DecoyTest, ADecoySetFromOutsideAppearsAndLivesItsTime) {
    Character2D& caster = SpawnCaster();
    const int before = ActiveCharacters();
    ASSERT_TRUE(caster.TrySetCurrentState(*data, 0));
    // 0.15 seconds is in the second part of the cast, when the decoy is already out.
    RunPhysicsFor(0.15f);
    EXPECT_EQ(ActiveCharacters(), before + 1);
    ASSERT_TRUE(RunUntil([&] { return !caster.CurrentState(); }, 2));
    EXPECT_EQ(ActiveCharacters(), before + 1) << "The decoy outlives the cast.";
    RunPhysicsFor(1);
    EXPECT_EQ(ActiveCharacters(), before);
}

TEST_F(DecoyTest, AMappedDecoyWaitsForTheLastOneToGo) {
    Character2D& caster = SpawnCaster();
    caster.SetModuleData(0, *data, 0);
    caster.Input().UpdateAction(0, true);
    StepPhysics();
    // Let go here so that the later presses count as new ones.
    caster.Input().UpdateAction(0, false);
    RunPhysicsFor(0.15f);
    EXPECT_LT(caster.CurrentVelocity().x, 0) << "The caster leaps back.";

    const std::vector<Ref<Character2D>> characters = Scene::FindComponents<Character2D>();
    const auto decoy = std::ranges::find_if(characters, [&](const Ref<Character2D>& c) {
        // The decoy's health is the caster's 10 times the defansMultiplayer of 2.
        return c->Active() && c != Ref<Character2D>(caster) && c->MaxHealth() == 20;
    });
    ASSERT_NE(decoy, characters.end());
    // The decoy's AI is on even though the caster's is off.
    EXPECT_TRUE((*decoy)->ControlModules()[0]->ModuleEnabled());
    EXPECT_FALSE((*decoy)->IsEnemy(caster));

    // 0.45 seconds after the press the 0.3 second cast is over but the decoy is still alive, so a
    // refusal now can't be blamed on a running cast.
    RunPhysicsFor(0.3f);
    caster.Input().UpdateAction(0, true);
    StepPhysics();
    EXPECT_FALSE(caster.CurrentState()) << "Refused while the decoy lives.";
    caster.Input().UpdateAction(0, false);
    RunPhysicsFor(1);
    caster.Input().UpdateAction(0, true);
    StepPhysics();
    EXPECT_TRUE(caster.CurrentState());
}

}  // namespace
}  // namespace Korvel::Platformer::Character
