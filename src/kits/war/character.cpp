/*
 * Carries war units through damage, death and revival, and hands out the level's pool of
 * characters. Damage lowers the health and updates the bar; once the unit is no longer alive, the
 * death handler shuts it down and raises its callback. A character also stops its AI and
 * navigation, plays a death animation and waits for it on the level player's routine manager
 * before its owner may dispose of it. A building has nothing to wait for and reports its fall at
 * once. Both show a health bar on coming alive only if their war manager has a player.
 */
#include "kits/war/character.h"

#include "engine/animator/animator.h"
#include "engine/physics3d/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "kits/ai/state_ai.h"
#include "kits/navigation/base_navigation_character.h"
#include "level/player/level_player.h"

namespace Korvel::War {

void Character::Describe(Fields<Character>& fields) {
    fields.Add("ai", &Character::ai)
        .Add("navigationModule", &Character::navigationModule)
        .Add("health", &Character::health)
        .Add("deathAnimation", &Character::deathAnimation)
        .Add("healthBarModule", &Character::healthBarModule)
        .Add("teamMaterialModule", &Character::teamMaterialModule)
        .Add("damage", &Character::damage)
        .Add("_team", &Character::_team);
}

// Returns false and raises nothing for a unit that is already dead, so a late hit cannot start a
// second death.
bool Character::TakeDamage(const DamageData& data) {
    if (!IsAlive()) return false;
    health.SetCurrent(health.Current() - data.Damage);
    healthBarModule.UpdateHealth(health);
    if (!IsAlive()) {
        HandleDeath();
        onDeath(*this);
    }
    // On the killing blow this runs after HandleDeath, so listeners meet a unit whose AI and
    // navigation are already off.
    onTakeDamage(*this, data);
    return true;
}

void Character::Teleport(const Pose& pose) {
    // Navigation is off while the transform is written, so that it does not work against the jump,
    // and then gets its earlier state back: a unit that was not navigating stays that way. The
    // pose is in the parent's space, unlike the world-space Position().
    Navigation::AMoveModule* module = navigationModule ? navigationModule->moveModule.Get() : nullptr;
    const bool navigating = module && module->NavigationEnabled();
    if (module) module->SetNavigationEnabled(false);
    GetTransform().SetLocalPosition(pose.position);
    GetTransform().SetLocalRotation(pose.rotation);
    if (module) module->SetNavigationEnabled(navigating);
}

Ref<Animator> Character::GetAnimator() const {
    return navigationModule ? navigationModule->animationModule.animator : nullptr;
}

void Character::Turn(Vector3 direction) {
    if (navigationModule && navigationModule->moveModule) navigationModule->moveModule->Turn(direction);
}

bool Character::AutoAnimationEnabled() const {
    return navigationModule && navigationModule->animationModule.AutoAnimationEnabled();
}

void Character::SetAutoAnimationEnabled(bool enabled) {
    if (navigationModule) navigationModule->animationModule.SetAutoAnimationEnabled(enabled);
}

void Character::OnCreate() {
    // TriggerProjectile::Touch looks for this tag before it asks for a damagable; without it a
    // shot would treat the unit as a plain obstacle.
    GetSceneObject().SetTag(std::string(c_tag));
    _collider = GetComponent<Collider>();
    SetTeam(0);
}

void Character::OnStart() {
    // A version other than 0 is the sign that the owner has already revived the unit.
    if (Version() != 0) return;
    const Ref<Core::LevelPlayer> player = LevelPlayer();
    Revive(player ? WarManagerComponent::Get(*player) : nullptr);
}

void Character::SetAlive(bool alive) {
    if (ai) {
        ai->SetEnabled(alive);
        if (ai->animator) ai->animator->SetEnabled(alive);
    }
    Navigation::AMoveModule* module = navigationModule ? navigationModule->moveModule.Get() : nullptr;
    if (module) module->SetNavigationEnabled(alive);
    const Ref<WarManagerComponentData> warManager = WarManager();
    // Showing the bar needs the war manager's player, while hiding it needs nothing, so death
    // hides it even without a manager.
    if (alive && warManager && warManager->Player) {
        healthBarModule.SetEnabled(*warManager->Player, health);
    } else if (!alive) {
        healthBarModule.SetDisabled();
    }
    SetAutoAnimationEnabled(alive);
    // Cleared in both directions, so movement input from before a death or revival is not carried
    // over.
    if (module) module->Input = {};
}

/// The owner disposes of the unit once its death animation is over.
void Character::HandleDeath() {
    // Comes before Play, because it turns automatic animation off, which could otherwise replace
    // the death animation.
    SetAlive(false);
    // Stays 0 without a navigation module, so disposal is then scheduled with no delay.
    float duration = 0;
    if (navigationModule) navigationModule->animationModule.Play(deathAnimation, 0, 0, duration);
    const Ref<WarManagerComponentData> warManager = WarManager();
    const Ref<Core::LevelPlayer> player = warManager && warManager->Player ? warManager->Player : LevelPlayer();
    if (player) player->GetRoutineManager().DoAction(Bind(this, &Character::OnDeathFinish), duration);
}

void Character::OnDeathFinish() {
    // The callback is taken out of its field before it runs, so one that the handler sets for the
    // unit's next life is kept.
    Take(handleDispose)(*this);
}

Ref<Core::LevelPlayer> Character::LevelPlayer() const {
    return GetComponentInParent<Core::LevelPlayer>();
}

void Building::Describe(Fields<Building>& fields) {
    fields.Add("health", &Building::health)
        .Add("healthBarModule", &Building::healthBarModule)
        .Add("teamMaterialModule", &Building::teamMaterialModule)
        .Add("damage", &Building::damage)
        .Add("_team", &Building::_team);
}

bool Building::TakeDamage(const DamageData& data) {
    if (!IsAlive()) return false;
    health.SetCurrent(health.Current() - data.Damage);
    healthBarModule.UpdateHealth(health);
    if (!IsAlive()) HandleDeath();
    return true;
}

void Building::Die() {
    // Must come first, since HandleDeath returns at once while the building is alive.
    health.SetCurrent(0);
    HandleDeath();
}

void Building::OnCreate() {
    GetSceneObject().SetTag(std::string(Character::c_tag));
    _collider = GetComponent<Collider>();
}

void Building::HandleDeath() {
    if (IsAlive()) return;
    healthBarModule.SetDisabled();
    onDeath(*this);
}

void Building::SetAlive(bool alive) {
    const Ref<WarManagerComponentData> warManager = WarManager();
    if (!alive) {
        healthBarModule.SetDisabled();
    } else if (warManager && warManager->Player) {
        healthBarModule.SetEnabled(*warManager->Player, health);
    }
}

CharacterPool& CharacterPool::Get(Core::LevelPlayer& player) {
    std::shared_ptr<CharacterPool> pool;
    // A missing entry and an empty one are treated alike: a new pool is stored. The player's
    // extras share ownership, which keeps the returned reference valid after the local pointer is
    // gone.
    if (!player.TryGetExtra(std::string(c_key), pool) || !pool) {
        pool = std::make_shared<CharacterPool>();
        player.SetExtra(std::string(c_key), pool);
    }
    return *pool;
}

}  // namespace Korvel::War
