/*
 * Runs melee, dash, ranged and bomb attacks between characters on a shared floor and checks
 * health, combo position and object state afterwards. Action 0 of a fighter's input is mapped to
 * its attack component, so a press starts the attack, and an empty current state tells that it is
 * over. Teams decide who can be hurt: characters get theirs through a reset with the fixture's
 * common setup. The bomb tests reuse this fixture but drop their projectiles directly, without any
 * input.
 */
#include "kits/platformer/combat/a_attack_module.h"
#include "kits/platformer/combat/range_attack.h"
#include "kits/platformer/platformer_world.h"
#include "level/setup/game_setup.h"

namespace Korvel::Platformer::Character {
namespace {

/// An animator whose animations 0 to 3 are idle, walk, jump and swing.
constexpr std::string_view c_animation =
    R"(, "AnimatorAdapter": {"animator": ".", "animations": ["idle", "walk", "jump", "swing"]},
    "Animator": {"controller": {"states": {"idle": {"loop": true}, "walk": {"loop": true}, "jump": {},
                                           "swing": {"length": 1, "next": "idle"}}}})";
/// Three divisions of 0.1 s each.
constexpr std::string_view c_times = R"({"animation": 3, "divisions": [[0.1, 0.3], [0.1, 0.6], [0.1, 1]]})";

class PlatformerCombatTest : public Testing::PlatformerWorld {
protected:
    // The ranged tests name this asset "arrow" in their JSON, so it must be added before a fighter
    // that uses it is spawned.
    PlatformerCombatTest() {
        Assets().AddText("arrow", R"({"Projectile": {}, "RigidBody2D": {},
                                      "CircleCollider2D": {"isTrigger": true, "radius": 0.1}})");
    }

    /// A fighter whose action 0 starts the attack component `attack` with its `fields`.
    Character2D& SpawnFighter(Vector3 position, int team, std::string_view attack, std::string_view fields,
                              std::string_view children = "{}") {
        // Doubled braces come out as single ones in the formatted text. The attack name is used
        // twice, as the component's key and as the input mapper's reference to it, and the two
        // must match.
        Character2D& fighter = SpawnCharacter(
            position,
            fmt::format(R"(, "_animation": "#:AnimatorAdapter", "_inputMapper": [{{"module": "#:{}"}}])", attack),
            fmt::format(R"(, "{}": {{{}}}{}, "children": {})", attack, fields, c_animation, children));
        // Puts the fighter on its team. Spawning alone gives it no team here, so this has to come
        // before any fight.
        fighter.Reset(*setup, team);
        return fighter;
    }
    // Targets start with 20 health on team 1. A test that needs a friend resets the result to team
    // 0.
    Character2D& SpawnTarget(Vector3 position) {
        Character2D& target = SpawnCharacter(position, R"(, "_health": {"_max": 20})");
        target.Reset(*setup, 1);
        return target;
    }

    // The release gets a physics step of its own, so that calls in a row count as separate presses
    // and not as one long one. A call therefore takes `steps` + 1 steps.
    void Press(Character2D& character, int steps = 1) {
        character.Input().UpdateAction(0, true);
        StepPhysics(steps);
        character.Input().UpdateAction(0, false);
        StepPhysics();
    }

    // Initialised before the constructor's body runs, and shared by the characters of a test so
    // that their teams belong to the same game.
    std::shared_ptr<GameSetup> setup = GameSetup::NewSetup(false);
};

// For a fighter at x = 0 the box covers x from 0.25 to 1.75. A target at 1.5 with its capsule 1
// wide starts at x = 1, so the two overlap.
const std::string c_hitBox =
    R"({"Hit": {"position": [1, 1, 0], "BoxCollider2D": {"isTrigger": true, "size": [1.5, 1.5]}}})";

// Builds the fields of an attack with `steps` equal swings. The comma goes before each swing but
// the first, as JSON allows none at the end.
std::string Melee(int steps) {
    std::string attacks;
    for (int step = 0; step < steps; ++step) {
        attacks += fmt::format(R"({}{{"trigger": "#Hit", "times": {}}})", step ? ", " : "", c_times);
    }
    return fmt::format(R"("damage": 2, "attacks": [{}])", attacks);
}

TEST_F(PlatformerCombatTest, QuickPressesRunTheComboBackToBack) {
    Character2D& fighter = SpawnFighter({0, 0.01f, 0}, 0, "MeleeAttack", Melee(3), c_hitBox);
    Character2D& target = SpawnTarget({1.5f, 0.01f, 0});
    RunPhysicsFor(0.1f);
    auto& melee = *fighter.GetComponent<MeleeAttack>();
    // Three swings of 2 damage make 6, and each lasts three divisions of 0.1 s, 0.9 s together:
    // about 6.67 a second.
    EXPECT_NEAR(melee.DPS(), 3 * 2 / 0.9f, 1e-4f);

    // The first press starts the combo; the next two come while it is still running and have to be
    // remembered for the swings that follow.
    Press(fighter);
    Press(fighter);
    Press(fighter);
    Press(fighter);  // Beyond the last step: used by nothing.
    ASSERT_TRUE(RunUntil([&] { return !fighter.CurrentState(); }, 3));
    // Exactly 6 lost shows that each swing hit once, although the box can overlap the target for
    // several steps, and that the fourth press added no swing.
    EXPECT_EQ(target.Health(), 20 - 3 * 2);
    EXPECT_EQ(melee.CurrentAttack(), 0);
}

TEST_F(PlatformerCombatTest, APressSoonAfterASwingGoesOnAndALateOneStartsOver) {
    Character2D& fighter = SpawnFighter({0, 0.01f, 0}, 0, "MeleeAttack", Melee(3), c_hitBox);
    SpawnTarget({1.5f, 0.01f, 0});
    auto& melee = *fighter.GetComponent<MeleeAttack>();
    Press(fighter);
    ASSERT_TRUE(RunUntil([&] { return !fighter.CurrentState(); }, 3));
    // The index already points at the next swing when the first has ended.
    EXPECT_EQ(melee.CurrentAttack(), 1);
    RunPhysicsFor(0.2f);
    Press(fighter);
    EXPECT_EQ(melee.CurrentAttack(), 1) << "Within the combo's time, the next swing.";
    ASSERT_TRUE(RunUntil([&] { return !fighter.CurrentState(); }, 3));
    // 0.2 s was still within the combo's time and 0.4 s is beyond it, so this press begins again
    // at swing 0.
    RunPhysicsFor(0.4f);
    Press(fighter);
    EXPECT_EQ(melee.CurrentAttack(), 0);
}

TEST_F(PlatformerCombatTest, SwingsSpareFriendsAndTheirSensingBoxes) {
    Character2D& fighter = SpawnFighter({0, 0.01f, 0}, 0, "MeleeAttack", Melee(1), c_hitBox);
    Character2D& friendly = SpawnTarget({1.5f, 0.01f, 0});
    // Moves it from the team 1 that the helper gave it to the fighter's own team, while it stands
    // in the hit box.
    friendly.Reset(*setup, 0);
    // The sensing box is 12 wide around x = 6, so it reaches back to x = 0 and overlaps the swing,
    // while the body itself begins at 5.5. Only a hit on the body may hurt.
    Character2D& enemy =
        SpawnCharacter({6, 0.01f, 0}, R"(, "_health": {"_max": 20})",
                       R"(, "children": {"Sense": {"BoxCollider2D": {"isTrigger": true, "size": [12, 2]}}})");
    enemy.Reset(*setup, 1);
    Press(fighter);
    ASSERT_TRUE(RunUntil([&] { return !fighter.CurrentState(); }, 3));
    EXPECT_EQ(friendly.Health(), 20);
    EXPECT_EQ(enemy.Health(), 20);
}

TEST_F(PlatformerCombatTest, ADashCoversItsDistanceAndStopsAtItsEnd) {
    Character2D& fighter = SpawnFighter(
        {0, 0.01f, 0}, 0, "DashAttack",
        fmt::format(R"("sequence": {}, "damage": 3, "distance": 2, "trigger": "#Hit")", c_times), c_hitBox);
    RunPhysicsFor(0.1f);
    Press(fighter);
    // The dash starts at x = 0 and covers 2, so it ends near x = 2. The small speed limit below
    // checks that it doesn't slide on afterwards.
    ASSERT_TRUE(RunUntil([&] { return !fighter.CurrentState(); }, 3));
    EXPECT_NEAR(fighter.Position().x, 2, 0.3f);
    EXPECT_NEAR(fighter.CurrentVelocity().x, 0, 0.5f);
}

TEST_F(PlatformerCombatTest, ARangedAttackShootsAtItsTargetAndTheShotSticks) {
    // The arrow starts half a unit ahead of the archer and 1 above its feet.
    Character2D& archer =
        SpawnFighter({0, 0.01f, 0}, 0, "RangeAttack",
                     fmt::format(R"("projectile": "arrow", "shootOffset": [0.5, 1], "times": {}, "damage": 5,
                       "shootData": {{"speed": 12, "angle": 60}})",
                                 c_times));
    Character2D& target = SpawnTarget({6, 0.01f, 0});
    archer.Input().SetTarget(target);
    Press(archer);
    ASSERT_TRUE(RunUntil([&] { return target.Health() < 20; }, 3));
    EXPECT_EQ(target.Health(), 15);
    // The references are kept so that the same shot can be asked again after the wait, when it
    // should no longer be active.
    const std::vector<Ref<Projectile>> shots = Scene::FindComponents<Projectile>();
    ASSERT_FALSE(shots.empty());
    EXPECT_TRUE(shots.back()->IsActive()) << "Stuck in the target for a while.";
    RunPhysicsFor(3.5f);
    EXPECT_FALSE(shots.back()->IsActive());
}

TEST_F(PlatformerCombatTest, AShotPassesThroughFriendsAndIsRefusedBehind) {
    // Fixed values shoot at the given speed and angle, so this shot needs no target to be set.
    Character2D& archer =
        SpawnFighter({0, 0.01f, 0}, 0, "RangeAttack",
                     fmt::format(R"("projectile": "arrow", "shootOffset": [0.5, 1], "times": {}, "damage": 5,
                       "shootData": {{"speed": 12, "angle": 10, "aimMode": "FixedValues"}})",
                                 c_times));
    Character2D& friendly = SpawnTarget({3, 0.01f, 0});
    friendly.Reset(*setup, 0);
    Character2D& enemy = SpawnTarget({7, 0.01f, 0});
    Press(archer);
    // The friend at x = 3 stands between the archer and the enemy at x = 7, so damage to the enemy
    // means that the shot went through.
    ASSERT_TRUE(RunUntil([&] { return enemy.Health() < 20; }, 3));
    EXPECT_EQ(friendly.Health(), 20);

    // With an aiming mode, a target behind can't be shot at, and the attack doesn't start.
    archer.GetComponent<RangeAttack>()->shootData.aimMode = ProjectileShootData::AimMode::ReduceSpeed;
    archer.Input().SetTarget(SpawnTarget({-5, 0.01f, 0}));
    // The action is held without a release, because what counts is the state right after the first
    // step.
    archer.Input().UpdateAction(0, true);
    StepPhysics();
    EXPECT_FALSE(archer.CurrentState());
}

TEST_F(PlatformerCombatTest, DataThatGivesNoModuleIsRefusedAndLeavesItsMappingEmpty) {
    Character2D& fighter = SpawnFighter({0, 0.01f, 0}, 0, "MeleeAttack", Melee(1), c_hitBox);
    const auto range = std::make_shared<RangeModuleData>();
    EXPECT_FALSE(fighter.TrySetCurrentState(*range, 0));
    // The mapping itself is made, as the lookup below finds it, but it holds no module.
    fighter.SetModuleData(2, *range, 0);
    EXPECT_FALSE(fighter.States().at(2).Module());
}

}  // namespace
}  // namespace Korvel::Platformer::Character

namespace Korvel::Platformer::Character {
namespace {

// Adds bombs to the combat fixture. The characters here serve as throwers and targets, and none of
// them attacks by input.
class BombTest : public PlatformerCombatTest {
protected:
    /// A bomb of the thrower's, played and dropped from `position` (in the world) under `parent`.
    BombProjectile& DropBomb(Character2D& thrower, Vector3 position, float afterHitLife, float gravity = -10,
                             std::string_view fields = "", const Ref<Transform>& parent = {}) {
        // A bomb lives 2 s in flight and reaches 2 units. `fields` lands inside the bomb's own
        // object, so it needs a leading comma.
        BombProjectile& bomb = *Spawn<BombProjectile>(
            fmt::format(
                R"({{"BombProjectile": {{"afterHitLife": {}, "life": 2, "effectRadius": 2, "mode": "ExplodeOnEnemy"{}}},
                             "RigidBody2D": {{}}, "CircleCollider2D": {{"isTrigger": true, "radius": 0.2}}}})",
                afterHitLife, fields),
            {.parent = parent, .position = position});
        bomb.Play();
        // The last argument is the damage: a target of 20 health is left with 15.
        bomb.Initialize(thrower, {}, gravity, 5);
        return bomb;
    }
};

TEST_F(BombTest, ABombExplodesOnTouchingOrAfterItsWaitAndHitsEnemiesInReach) {
    Character2D& thrower = SpawnTarget({-6, 0.01f, 0});
    // Targets start on team 1, so the thrower changes to team 0 to make the others its enemies.
    thrower.Reset(*setup, 0);
    Character2D& near = SpawnTarget({1, 0.01f, 0});
    Character2D& far = SpawnTarget({8, 0.01f, 0});

    // With no wait after a hit it explodes on touching. From x = 0 a radius of 2 reaches the
    // target at 1 but not the one at 8.
    const BombProjectile& quick = DropBomb(thrower, {0, 1, 0}, 0);
    ASSERT_TRUE(RunUntil([&] { return !quick.GetSceneObject().IsActiveSelf(); }, 2));
    EXPECT_EQ(near.Health(), 15);
    EXPECT_EQ(far.Health(), 20);

    const BombProjectile& waiting = DropBomb(thrower, {8, 0.6f, 0}, 1);
    ASSERT_TRUE(RunUntil([&] { return !waiting.Body().IsSimulated(); }, 2)) << "It has landed.";
    // The wait is 1 s: nothing has happened after 0.8 s, and the blast has come after 1.1 s.
    RunPhysicsFor(0.8f);
    EXPECT_EQ(far.Health(), 20);
    RunPhysicsFor(0.3f);
    EXPECT_EQ(far.Health(), 15);

    // One that touches nothing goes off when its flight time is up.
    const BombProjectile& hanging = DropBomb(thrower, {8, 5, 0}, 0, 0);
    RunPhysicsFor(1.9f);
    EXPECT_TRUE(hanging.GetSceneObject().IsActiveSelf());
    RunPhysicsFor(0.2f);
    EXPECT_FALSE(hanging.GetSceneObject().IsActiveSelf());
}

TEST_F(BombTest, TheBlastShowsWhereTheBombIsWhateverThePoseOfItsParent) {
    Character2D& thrower = SpawnTarget({-6, 0.01f, 0});
    thrower.Reset(*setup, 0);
    const std::string blast =
        AddText(R"({"active": false, "BasicReusableItem": {"mainObject": "#Look"}, "children": {"Look": {}}})");
    Transform& holder = SceneObject::Create("Holder").GetTransform();
    holder.SetPosition({3, 2, 0});
    // The moved and turned parent makes local and world positions differ. Taken as local by
    // mistake, (8, 5) would turn to (-5, 8) and land at (-2, 10).
    holder.SetRotation(Quaternion::Euler(0, 0, 90));

    BombProjectile& bomb = DropBomb(thrower, {8, 5, 0}, 0, 0, fmt::format(R"(, "effect": "{}")", blast), &holder);
    ASSERT_TRUE(RunUntil([&] { return !bomb.GetSceneObject().IsActiveSelf(); }, 3));
    ASSERT_TRUE(bomb.effect.HasItem());
    const Transform& shown = bomb.effect.CurrentItem()->GetTransform();
    // The blast hangs on the bomb's parent and not on the bomb, whose object is inactive by now
    // and would hide it.
    EXPECT_EQ(shown.Parent(), Ref<Transform>(&holder));
    EXPECT_TRUE(Vector3::Approximately(shown.Position(), {8, 5, 0}));
}

}  // namespace
}  // namespace Korvel::Platformer::Character
