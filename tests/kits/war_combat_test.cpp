/*
 * Fires shots and starts attacks in a small war scene and checks who is hit, when, and what
 * becomes of the shot. A shot ends at a unit, a wall, its time limit or its point, reports the
 * unit or null to the shooter's callback, and goes back to a pool for the next spawn. The attack
 * tests give a soldier a sensing child: its detector supplies targets, and its attack is started
 * once and then polled with CheckAction. The detector learns of units as the scene runs, so time
 * has to pass before an attack can start.
 */
#include "engine/animator/animator.h"
#include "engine/physics3d/rigid_body.h"
#include "kits/ai/state_ai.h"
#include "kits/war/ai_attacks.h"
#include "kits/war/projectiles.h"
#include "kits/war_test.h"

namespace Korvel::War {
namespace {

/// Writes down what projectiles report, and returns them.
class Shooter final : public Component {
public:
    // Bound to this component, so once the shooter is destroyed nobody is left to recycle the shot
    // and it has to return itself. A null unit means that the shot ended without hitting one.
    AProjectile::HitCallback Callback() {
        return Bind(this, [this](AProjectile& projectile, const Ref<IDamagable>& unit) {
            hits.push_back(unit);
            if (recycles) projectile.Recycle();
        });
    }

    std::vector<Ref<IDamagable>> hits;
    bool recycles = true;
};

class WarProjectileTest : public WarTest {
protected:
    void Steps(int count) { Step(count, Time::FixedDelta()); }

    Ref<AProjectile> Shot(std::string_view kind, std::string_view settings = "") {
        // Loaded once per test, so the kind and settings of later calls have no effect. Sharing
        // one prefab is what lets a returned shot be handed out again. Non-empty settings must end
        // with a comma, since "speed" follows them.
        if (!prefab) {
            prefab = LoadText<AProjectile>(fmt::format(R"({{"RigidBody": {{"useGravity": false}},
                "SphereCollider": {{"radius": 0.1, "isTrigger": true}}, "{}": {{"rb": ".", {} "speed": 10}}}})",
                                                       kind, settings));
        }
        AProjectile::Ref reference{prefab};
        // Each shot starts at z = -10, which at speed 10 is one second of flight from the origin.
        return reference.Spawn(*player, {{0, 0.5f, -10}, {}});
    }

    Ref<Shooter> shooter = SceneObject::Create("Shooter").AddComponent<Shooter>();
    Ref<AProjectile> prefab;
};

TEST_F(WarProjectileTest, AHomingShotReachesItsUnitWithoutOvershootingAndIsReusedAfterwards) {
    const auto target = Started({0, 0, 0});
    const auto shot = Shot("FollowingProjectile");
    shot->Fire(0, 7, AProjectile::Target(Ref<IDamagable>(target)), shooter->Callback());
    float nearest = Math::Infinity;
    // The step limit turns a miss into a failed assertion below instead of an endless loop.
    for (int step = 0; step < 100 && shooter->hits.empty(); ++step) {
        Steps(1);
        nearest = std::min(nearest, shot->GetTransform().Position().z);
    }
    ASSERT_EQ(shooter->hits.size(), 1u);
    EXPECT_EQ(shooter->hits[0], Ref<IDamagable>(target));
    EXPECT_LE(nearest, 0.01f) << "it stops short of the centre";
    EXPECT_FALSE(shot->GetSceneObject().IsActiveSelf()) << "the handler returned it";

    const auto again = Shot("FollowingProjectile");
    // The very same object comes back from the pool, and being finished it can be fired again.
    EXPECT_EQ(again, shot);
    again->Fire(0, 7, AProjectile::Target(Ref<IDamagable>(target)), shooter->Callback());
    EXPECT_THROW(again->Fire(0, 7, AProjectile::Target(Vector3()), shooter->Callback()), InvalidOperation);
    // Fires a third time only to read the message, which must name the projectile's own type.
    try {
        again->Fire(0, 7, AProjectile::Target(Vector3()), shooter->Callback());
    } catch (const InvalidOperation& error) {
        EXPECT_STREQ(error.what(),
                     "Cannot fire a Korvel.War.FollowingProjectile which has already been fired before it "
                     "finishes.");
    }
}

TEST_F(WarProjectileTest, AHomingShotEndsWithoutAUnitOnTimeOutOrWhenItsTargetIsGone) {
    // The shot starts 410 away and covers about 10 in its one second of life, so only the time
    // limit can end it.
    const auto target = Started({0, 0, 400});
    auto shot = Shot("FollowingProjectile", R"("maxLifeTime": 1,)");
    shot->Fire(0, 7, AProjectile::Target(Ref<IDamagable>(target)), shooter->Callback());
    RunFor(1.1f);
    EXPECT_THAT(shooter->hits, testing::ElementsAre(nullptr));

    shooter->hits.clear();
    shot = Shot("FollowingProjectile");
    shot->Fire(0, 7, AProjectile::Target(Ref<IDamagable>(target)), shooter->Callback());
    Steps(2);
    // After two steps the shot is far from both its unit and its time limit, so the end that
    // follows is due to the lost target. It is reported once, as null.
    DestroyImmediately(target->GetSceneObject());
    Steps(1);
    EXPECT_THAT(shooter->hits, testing::ElementsAre(nullptr));
    EXPECT_FALSE(shot->GetSceneObject().IsActiveSelf());
}

TEST_F(WarProjectileTest, AShotWhoseShooterIsGoneReturnsItselfOnFinishing) {
    // One unit ahead of the shot, a tenth of a second at speed 10, so the half second below is
    // ample.
    const auto target = Started({0, 0, -9});
    const auto shot = Shot("FollowingProjectile");
    shot->Fire(0, 7, AProjectile::Target(Ref<IDamagable>(target)), shooter->Callback());
    DestroyImmediately(shooter->GetSceneObject());
    RunFor(0.5f);
    EXPECT_FALSE(shot->GetSceneObject().IsActiveSelf());
    // Getting the same object shows that the shot went back to the pool and was not merely
    // switched off.
    EXPECT_EQ(Shot("FollowingProjectile"), shot);
}

TEST_F(WarProjectileTest, ATriggerShotPassesAlliesTriggersAndTheDeadButStopsAtEnemiesAndWalls) {
    // Along the path from z = -10 come the ally at -6, a trigger box at -4.5, the dead unit at -3,
    // the enemy at 0 and the wall at 5. If the first report is the enemy, the three before it were
    // passed.
    const auto ally = Started({0, 0, -6}), dead = Started({0, 0, -3}), enemy = Started({0, 0, 0});
    enemy->SetTeam(1);
    dead->SetTeam(1);
    dead->TakeDamage(DamageData({}, 1000, false));
    Spawn(R"({"position": [0, 1, -4.5], "BoxCollider": {"isTrigger": true}})", {.parent = player->GetTransform()});
    const auto wall =
        Spawn(R"({"position": [0, 1, 5], "BoxCollider": {"size": [4, 4, 0.2]}})", {.parent = player->GetTransform()});

    auto shot = Shot("TriggerProjectile");
    shot->Fire(0, 5, AProjectile::Target(Vector3{0, 0.5f, 20}), shooter->Callback());
    ASSERT_TRUE(RunUntil([&] { return !shooter->hits.empty(); }, 5));
    EXPECT_EQ(shooter->hits[0], Ref<IDamagable>(enemy));
    EXPECT_EQ(ally->health.Current(), 100);

    shooter->hits.clear();
    // Moves the enemy beyond the wall, so the wall is the first thing left that can stop the shot.
    enemy->GetTransform().SetPosition({0, 0, 40});
    shot = Shot("TriggerProjectile");
    shot->Fire(0, 5, AProjectile::Target(Vector3{0, 0.5f, 20}), shooter->Callback());
    ASSERT_TRUE(RunUntil([&] { return !shooter->hits.empty(); }, 5));
    EXPECT_THAT(shooter->hits, testing::ElementsAre(nullptr));
    EXPECT_NEAR(shot->GetTransform().Position().z, 5, 0.5f) << "stopped by the wall";
}

TEST_F(WarProjectileTest, ATriggerShotCanEndOnceAsFarAsItsPointAndRisesWithPositiveGravity) {
    const auto shot = Shot("TriggerProjectile", R"("autoFinishWhenTargetReached": true, "gravity": 5,)");
    // Nothing stands at the point, 5 units or half a second away. The shot rises on its way and so
    // need not touch the point: having come as far is enough to end it.
    shot->Fire(0, 5, AProjectile::Target(Vector3{0, 0.5f, -5}), shooter->Callback());
    ASSERT_TRUE(RunUntil([&] { return !shooter->hits.empty(); }, 3));
    EXPECT_THAT(shooter->hits, testing::ElementsAre(nullptr));
    EXPECT_GT(shot->GetTransform().Position().z, -5.5f);
    EXPECT_GT(shot->GetTransform().Position().y, 0.5f) << "a positive gravity pushes up";
}

/// A soldier that fights with a melee or a ranged attack, sensing within a radius of 6.
class WarAttackTest : public WarProjectileTest {
protected:
    // `attack` is a component type, a colon and then that component's JSON fields. Only the first
    // colon splits it, so those within the fields are kept. GetChild(0) takes the new sensing
    // object to be Brain's first child.
    Ref<Character> Fighter(std::string_view attack, Vector3 position, int team) {
        const auto fighter = Started(position);
        const auto brain = fighter->GetTransform().Find("Brain");
        Spawn(fmt::format(R"({{"SphereCollider": {{"radius": 6, "isTrigger": true}},
                               "AICharacterDetector": {{}}, "{}": {{"characterDetector": ".", {}}}}})",
                          attack.substr(0, attack.find(':')), attack.substr(attack.find(':') + 1)),
              {.parent = brain});
        SceneObject& sense = brain->GetChild(0).GetSceneObject();
        detectorOf[fighter.Get()] = sense.GetComponent<AICharacterDetector>();
        attackOf[fighter.Get()] = sense.GetComponent<BaseAIAttack>();
        // Linked by hand, since the sensing object carries no AI of its own.
        detectorOf[fighter.Get()]->ai = fighter->ai;
        fighter->SetTeam(team);
        return fighter;
    }

    // Keyed by raw pointer, so an entry is good only while its fighter lives.
    std::unordered_map<Character*, Ref<AICharacterDetector>> detectorOf;
    std::unordered_map<Character*, Ref<BaseAIAttack>> attackOf;
};

// The blow falls between the two divisions, 0.4 seconds in, and the attack ends 0.6 seconds later,
// at an attack speed of 1.
constexpr const char* Melee =
    R"(AIMeleeAttackComponent:"attackRange": 1, "attackAnimation": {"divisions": [{"duration": 0.4}, {"duration": 0.6}]})";

TEST_F(WarAttackTest, ActionNamesAndTheReachBetweenColliders) {
    const auto fighter = Fighter(Melee, {0, 0, 0}, 0);
    BaseAIAttack& attack = *attackOf[fighter.Get()];
    EXPECT_EQ(attack.GetActionName(0), "enemy is in range");
    EXPECT_EQ(attack.GetActionName(1), "attacking");
    // An index past the two actions falls back to the first name.
    EXPECT_EQ(attack.GetActionName(5), "enemy is in range");
    EXPECT_EQ(attack.ActionCount(), 2);

    // Centres 1.5 apart leave a gap of 0.7, so the two colliders take up 0.8 between them. At 2.5
    // the gap is 1.7, beyond the range of 1.
    const auto enemy = Started({1.5f, 0, 0});
    enemy->SetTeam(1);
    RunFor(0.3f);
    EXPECT_TRUE(attack.CheckAction(0)) << "0.7 apart";
    enemy->GetTransform().SetPosition({2.5f, 0, 0});
    RunFor(0.3f);
    EXPECT_FALSE(attack.CheckAction(0));
}

TEST_F(WarAttackTest, AMeleeBlowLandsAtTheEndOfTheFirstPhaseAtTheAttacksSpeed) {
    const auto fighter = Fighter(Melee, {0, 0, 0}, 0);
    const auto enemy = Started({1.5f, 0, 0});
    enemy->SetTeam(1);
    RunFor(0.3f);
    BaseAIAttack& attack = *attackOf[fighter.Get()];
    // Halves both phases: 0.4 / 2 = 0.2 to the blow, then 0.6 / 2 = 0.3 to the end.
    attack.AttackSpeed = 2;
    ASSERT_TRUE(attack.StartAction(1));
    EXPECT_FALSE(fighter->AutoAnimationEnabled());
    const float start = Time::FixedNow();
    // Zero means not seen yet. The loop gives up after 2 seconds, so an attack that never ends
    // fails the checks below.
    float hitAt = 0, endAt = 0;
    while (endAt == 0 && Time::FixedNow() - start < 2) {
        Steps(1);
        // Called before the health is read, so that a blow dealt in this call is timed to this
        // step.
        const bool running = attack.CheckAction(1);
        if (hitAt == 0 && enemy->health.Current() < 100) hitAt = Time::FixedNow() - start;
        if (!running) endAt = Time::FixedNow() - start;
    }
    EXPECT_NEAR(hitAt, 0.2f, 0.021f);
    // Times are read once a step, so the blow may show a little late, but it must not come early.
    EXPECT_GE(hitAt, 0.2f - 1e-4f);
    EXPECT_NEAR(endAt - hitAt, 0.3f, 0.021f);
    EXPECT_EQ(enemy->health.Current(), 90);
    EXPECT_TRUE(fighter->AutoAnimationEnabled());
}

TEST_F(WarAttackTest, AnAttackOnATargetThatIsDestroyedEnds) {
    const auto fighter = Fighter(Melee, {0, 0, 0}, 0);
    const auto enemy = Started({1.5f, 0, 0});
    enemy->SetTeam(1);
    RunFor(0.3f);
    BaseAIAttack& attack = *attackOf[fighter.Get()];
    ASSERT_TRUE(attack.StartAction(1));
    // Destroyed while the first phase is still running. The attack must notice, report its end and
    // hand the animation back to the fighter.
    DestroyImmediately(enemy->GetSceneObject());
    Steps(1);
    EXPECT_FALSE(attack.CheckAction(1));
    EXPECT_TRUE(fighter->AutoAnimationEnabled());
}

TEST_F(WarAttackTest, ARangedAttackFiresOneShotAtTheEndOfTheFirstPhaseAndHurtsWhatItReports) {
    // Loaded before the fighter, whose attack refers to it by name. Shot() is not used, because
    // the attack spawns its own projectile.
    prefab = LoadText<AProjectile>(
        R"({"RigidBody": {"useGravity": false}, "SphereCollider": {"radius": 0.1, "isTrigger": true},
                                       "FollowingProjectile": {"rb": ".", "speed": 20}})");
    const auto fighter = Fighter(fmt::format(R"(AIRangeAttackComponent:"attackRange": 5, "projectile": {{"res": "{}"}},
        "firePosition": [0, 1, 0], "attackAnimation": {{"divisions": [{{"duration": 0.2}}, {{"duration": 0.2}}]}})",
                                             prefab->Name()),
                                 {0, 0, 0}, 0);
    const auto enemy = Started({0, 0, 4});
    enemy->SetTeam(1);
    RunFor(0.3f);
    BaseAIAttack& attack = *attackOf[fighter.Get()];
    ASSERT_TRUE(attack.StartAction(1));
    EXPECT_FALSE(attack.StartAction(1)) << "one attack at a time";
    int shots = 0;
    bool flying = false;
    for (int step = 0; step < 40; ++step) {
        Steps(1);
        attack.CheckAction(1);
        // ActiveOnly leaves out shots that have been returned.
        const bool now =
            !player->GetSceneObject().GetComponentsInChildren<FollowingProjectile>(Search::ActiveOnly).empty();
        // Counts the change from no shot to some, so one shot in flight for several steps counts
        // once.
        shots += now && !flying;
        flying = now;
    }
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(enemy->health.Current(), 90);
}

TEST_F(WarAttackTest, TheDetectorKeepsUnitsByModeAndVersion) {
    const auto fighter = Fighter(Melee, {0, 0, 0}, 0);
    // Both stand 2 away, on opposite sides, so distance can't decide between them.
    const auto enemy = Started({2, 0, 0}), friendly = Started({-2, 0, 0});
    enemy->SetTeam(1);
    RunFor(0.3f);
    AICharacterDetector& detector = *detectorOf[fighter.Get()];
    DetectedUnit chosen;
    EXPECT_EQ(detector.ChooseTarget(chosen), Ref<Transform>(enemy->GetTransform()));
    // The argument is a team. The fighter is in team 0, so 1 is an enemy and 0 a friend;
    // AnyCharacter accepts even -1.
    EXPECT_TRUE(detector.CheckMode(1));
    EXPECT_FALSE(detector.CheckMode(0));
    detector.mode = AICharacterDetector::Mode::FriendOnly;
    EXPECT_TRUE(detector.CheckMode(0));
    detector.mode = AICharacterDetector::Mode::AnyCharacter;
    EXPECT_TRUE(detector.CheckMode(-1));
    detector.mode = AICharacterDetector::Mode::EnemyOnly;

    enemy->TakeDamage(DamageData({}, 500, false));
    RunFor(0.3f);
    EXPECT_FALSE(detector.ChooseTarget(chosen)) << "dead: kept, but never chosen";
    EXPECT_EQ(detector.TrackedCount(), 1);
    // The enemy has stayed within the sensing radius throughout, so the drop to 0 comes from the
    // revival and not from leaving.
    enemy->Revive(manager);
    RunFor(0.3f);
    EXPECT_EQ(detector.TrackedCount(), 0) << "revived since it was seen";
    (void)friendly;
}

TEST_F(WarAttackTest, AContactBeforeTheAIFirstRunsFindsItsUnitAndWantsAWarManagerToJudge) {
    const auto fighter = Fighter(Melee, {0, 0, 0}, 0);
    AICharacterDetector& detector = *detectorOf[fighter.Get()];
    // No time has passed since the spawn and the AI is off, so the detector has to find its own
    // unit when asked.
    fighter->ai->SetEnabled(false);
    EXPECT_TRUE(detector.CheckMode(1));

    // Spawned directly, not through Started, and so without a manager. Teams can't be compared
    // then, and both modes answer false.
    const auto loner = Spawn<Character>(Soldier);
    const auto sense = Spawn<AICharacterDetector>(R"({"AICharacterDetector": {}})", {.parent = loner->GetTransform()});
    EXPECT_FALSE(sense->CheckMode(1)) << "no war manager to say who is an enemy";
    sense->mode = AICharacterDetector::Mode::FriendOnly;
    EXPECT_FALSE(sense->CheckMode(1));
}

}  // namespace
}  // namespace Korvel::War
