/*
 * Checks how characters and buildings take damage, die, revive, change team and return to their
 * pool. Most tests get living characters from the fixture, since revival is what fills health,
 * sets the manager and applies the team colour. Callbacks write to a list or a counter, so both
 * their order and their number are checked. Buildings serve as a second kind of unit, with more
 * health and no team at first.
 */
#include "engine/animator/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "kits/ai/state_ai.h"
#include "kits/navigation/base_navigation_character.h"
#include "kits/war/character.h"
#include "kits/war_test.h"

namespace Korvel::War {
namespace {

TEST_F(WarTest, DamageCountsDownAndTheKillingBlowReportsDeathFirst) {
    const auto character = Started();
    character->onTakeDamage =
        Unbound([&](Character&, const DamageData& hit) { heard.push_back(fmt::format("hit {}", hit.Damage)); });
    character->onDeath = Unbound([&](Character&) { heard.push_back("died"); });

    EXPECT_TRUE(character->TakeDamage(DamageData(character, 30, false)));
    EXPECT_EQ(character->health.Current(), 70);
    // 70 left against 80 kills. The death handler runs inside TakeDamage ahead of the damage
    // handler, so a damage handler already sees a dead character on the last blow.
    EXPECT_TRUE(character->TakeDamage(DamageData({}, 80, false)));
    EXPECT_THAT(heard, testing::ElementsAre("hit 30", "died", "hit 80"));
    EXPECT_FALSE(character->IsAlive());
    EXPECT_FALSE(character->ai->Enabled());
    EXPECT_FALSE(character->navigationModule->NavigationEnabled());
    EXPECT_FALSE(character->GetTransform().Find("Body")->GetComponent<UI::HealthBarNotifier>()->Visible());
    EXPECT_FALSE(character->AutoAnimationEnabled());

    EXPECT_FALSE(character->TakeDamage(DamageData({}, 5, false)));
    EXPECT_EQ(heard.size(), 3u) << "the dead take no damage";
}

TEST_F(WarTest, DisposalFollowsTheDeathAnimationOnce) {
    const auto character = Started();
    int disposals = 0;
    character->handleDispose = Unbound([&](Character&) { ++disposals; });
    character->TakeDamage(DamageData({}, 200, false));
    EXPECT_EQ(character->GetAnimator()->NextState().id, StateId("die"));
    // The die state lasts 1.5: at 1.4 nothing is disposed yet, and at 1.4 + 0.2 = 1.6 the handler
    // has run.
    RunFor(1.4f);
    EXPECT_EQ(disposals, 0);
    RunFor(0.2f);
    EXPECT_EQ(disposals, 1);

    // The handler is used up by the first disposal and revival doesn't bring it back, so whoever
    // reuses a character must set it again before the next death.
    character->Revive(manager);
    character->TakeDamage(DamageData({}, 200, false));
    RunFor(2);
    EXPECT_EQ(disposals, 1) << "not again unless set anew";
}

TEST_F(WarTest, ACharacterStartsInTeamZeroAndIsRevivedOnceByItself) {
    const auto character = Spawned();
    EXPECT_EQ(character->Team(), 0) << "whatever was stored";
    EXPECT_EQ(character->Version(), 0);
    EXPECT_EQ(character->GetSceneObject().Tag(), "Damagable");
    Step(1, 0);
    EXPECT_EQ(character->Version(), 1);
    EXPECT_EQ(character->WarManager(), manager);

    // Health is lowered first so that the refill to 100 shows. Each revival also raises the
    // version, which tells one life from the next.
    character->health.SetCurrent(1);
    character->Revive(manager);
    EXPECT_EQ(character->Version(), 2);
    EXPECT_EQ(character->health.Current(), 100);
    EXPECT_TRUE(character->ai->Enabled());
}

TEST_F(WarTest, TeamsPickTheirColourAndWrapRound) {
    const auto character = Started();
    const auto body = character->GetTransform().Find("Body")->GetComponent<MeshRenderer>();
    const auto& materials = manager->teamMaterials._materials;
    EXPECT_EQ(body->GetMaterial(0), materials[0]) << "revival colours the starting team";
    // The team is taken modulo the number of materials: 5 % 4 = 1.
    character->SetTeam(5);
    EXPECT_EQ(body->GetMaterial(0), materials[1]);

    // The material is cleared by hand so that a second colouring would show. SetTeam does nothing
    // when the team is unchanged.
    body->SetMaterial({}, 0);
    character->SetTeam(5);
    EXPECT_FALSE(body->GetMaterial(0)) << "the same team again applies nothing";

    // The character's own list goes before the manager's, and with one entry every team wraps to
    // it. RefreshTeamColors applies it although the team stays 5.
    const auto own = LoadText<Material>(R"({"type": "Material"})");
    character->teamMaterialModule.optionalMaterials._materials = {own};
    character->RefreshTeamColors();
    EXPECT_EQ(body->GetMaterial(0), own);
    EXPECT_EQ(character->teamMaterialModule.LastAppliedMaterial, own);
}

TEST_F(WarTest, EnemiesFollowTheSetupAndTeamsOutsideItAreNobodysEnemies) {
    EXPECT_TRUE(manager->IsEnemy(0, 1));
    EXPECT_FALSE(manager->IsEnemy(1, 1));
    EXPECT_FALSE(manager->IsEnemy(-1, 1));
    EXPECT_FALSE(manager->IsEnemy(0, 32));

    const auto building = Spawn<Building>(R"({"BoxCollider": {}, "Building": {}})", {.parent = player->GetTransform()});
    // -1 is outside the setup, so a building is nobody's enemy until it is given a team.
    EXPECT_EQ(building->Team(), -1);
    building->Revive(manager);
    int deaths = 0;
    building->onDeath = Unbound([&](Building&) { ++deaths; });
    EXPECT_TRUE(building->TakeDamage(DamageData({}, 400, false)));
    EXPECT_EQ(building->health.Current(), 600);
    // Die works with 600 health still left, and from then on damage is refused.
    building->Die();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(building->TakeDamage(DamageData({}, 1, false)));
}

TEST_F(WarTest, SplashFallsOffToTheRimAndSparesAlliesTheIgnoredAndTriggers) {
    SplashSettings splash{4, 0.25f};
    struct Case {
        float distance;
        bool hits;
        float rate;
    };
    // The rate falls in a straight line from 1 at the centre towards 0.25 at the rim: at 2 of 4 it
    // is 1 - 0.75 * 2 / 4 = 0.625. The rim itself is already a miss, and a miss overwrites the
    // rate with 0.
    for (const Case& test : {Case{0, true, 1}, Case{2, true, 0.625f}, Case{4, false, 0}, Case{5, false, 0}}) {
        float rate = -1;
        EXPECT_EQ(splash.TryCalculateRate(test.distance, rate), test.hits);
        EXPECT_FLOAT_EQ(rate, test.rate);
    }

    const auto attacker = Started({0, 0, -20});
    const auto enemy = Started({2, 0, 0}), ally = Started({-2, 0, 0}), ignored = Started({0, 0, 2});
    enemy->SetTeam(1);
    ignored->SetTeam(1);
    // Of an enemy team and revived, so that its trigger collider is what spares it.
    const auto sensor =
        Spawn<Building>(R"({"BoxCollider": {"isTrigger": true}, "Building": {}})", {.parent = player->GetTransform()});
    sensor->SetTeam(1);
    sensor->Revive(manager);

    IWarUnitExtensions::DoSplashDamage(*attacker, 40, {}, splash, 0, ignored.Get());
    // The distance runs to the character's position, 2 away, not to its surface at 1.6, which
    // would give a rate of 0.7. The damage is 40 * 0.625 = 25.
    EXPECT_NEAR(enemy->health.Current(), 100 - 40 * 0.625f, 0.2f);
    EXPECT_EQ(ally->health.Current(), 100);
    EXPECT_EQ(ignored->health.Current(), 100);
    EXPECT_EQ(sensor->health.Current(), 1000);
}

TEST_F(WarTest, TheDistanceIsBetweenTheNearestPointsOfTheColliders) {
    // Both capsules have a radius of 0.4, so 3 apart leaves a gap of 3 - 0.8 = 2.2, while 0.7
    // apart they overlap and the distance is 0.
    const auto a = Started({0, 0, 0}), b = Started({3, 0, 0}), touching = Started({0.7f, 0, 0});
    EXPECT_NEAR(DamagableExtensions::GetDistanceSquared(*a, *b), 2.2f * 2.2f, 1e-3f);
    EXPECT_EQ(DamagableExtensions::GetDistanceSquared(*a, *touching), 0);
}

TEST_F(WarTest, ThePoolKnowsWhereItsCopiesCameFrom) {
    PrefabCache<Character>& pool = CharacterPool::Get(*player).Pool();
    EXPECT_EQ(&CharacterPool::Get(*player).Pool(), &pool);
    const auto prefab = LoadText<Character>(Soldier);
    const auto first = pool.Pop(prefab, player->GetTransform());
    // Push is not told the prefab: the pool remembers it from Pop, switches the copy off and hands
    // the same one out again.
    pool.Push(first);
    EXPECT_FALSE(first->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(pool.Pop(prefab, player->GetTransform()), first);
}

}  // namespace
}  // namespace Korvel::War
